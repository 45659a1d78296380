#pragma once

#include <vector>

#include "base/math/geometry.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// Something with a shape and materials, one for each submesh.
class Renderer : public Drawable {
public:
    static void Describe(base::TypeBuilder<Renderer>& type);

    /// In the world, as of now.
    virtual base::Bounds bounds() const = 0;

    /// The first material; the default one when none was given.
    const base::Shared<Material>& sharedMaterial() const { return MaterialAt(0); }
    void setSharedMaterial(base::Shared<Material> material) { _material = std::move(material); }
    /// Never empty.
    std::vector<base::Shared<Material>> sharedMaterials() const;
    void setSharedMaterials(const std::vector<base::Shared<Material>>& materials);
    /// The first material, after making it a copy that only this renderer uses.
    const base::Shared<Material>& material();

protected:
    /// A submesh beyond the list has the last material.
    const base::Shared<Material>& MaterialAt(int submesh) const;

private:
    base::Shared<Material> _material;
    std::vector<base::Shared<Material>> _moreMaterials;
    base::Ref<Material> _ownCopy;
};

}  // namespace engine
