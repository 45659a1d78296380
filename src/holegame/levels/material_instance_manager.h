#pragma once

#include <utility>
#include <vector>

#include "base/ref.h"

namespace engine {
class Material;
}

/// Gives all placed objects that have the same material one private copy of it.
class MaterialInstanceManager {
public:
    /// The copy of `material`; a copy gives itself.
    static base::Shared<engine::Material> GetMaterial(const base::Shared<engine::Material>& material);

private:
    /// Each source with its copy.
    static inline std::vector<std::pair<base::Shared<engine::Material>, base::Shared<engine::Material>>> materials;
};
