#pragma once

#include <span>
#include <vector>

#include "base/math/vector.h"
#include "base/ref.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace QAL {

/// Draws many copies of a mesh without scene objects.
class VisualiserData {
public:
    struct MeshData {
        base::Shared<engine::Mesh> mesh;
        std::vector<base::Shared<engine::Material>> materials;  ///< One for each submesh.
    };

    struct PositionData {
        base::Mat4 localMatrix;
        base::Mat4 worldMatrix;
    };

    /// For this frame only.
    static void Render(const MeshData& meshData, std::span<const PositionData> positions);
};

}  // namespace QAL
