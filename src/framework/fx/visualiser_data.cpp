/*
 * Multiplies each placement's two matrices, local first and then world, into one list, and hands
 * that list to one instanced draw per material, counting submeshes up from zero alongside.
 */
#include "framework/fx/visualiser_data.h"

#include "engine/render/graphics.h"

namespace QAL {

void VisualiserData::Render(const MeshData& meshData, std::span<const PositionData> positions) {
    if (positions.empty()) return;
    static std::vector<base::Mat4> matrices;  // Kept, so that a frame allocates nothing.
    matrices.clear();
    for (const PositionData& position : positions) matrices.push_back(position.worldMatrix * position.localMatrix);
    for (int submesh = 0; const auto& material : meshData.materials) {
        engine::Graphics::DrawMeshInstanced(meshData.mesh, submesh++, material, matrices);
    }
}

}  // namespace QAL
