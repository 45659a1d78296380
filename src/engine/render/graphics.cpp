/*
 * Forwards static calls to the current `RenderSystem`, and queues meshes drawn without scene
 * objects in two of its lists: one of draws, and one of all their matrices end to end.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace engine {

using base::Ref;
using base::Shared;

void Graphics::DrawMesh(const Shared<Mesh>& mesh, int submesh, const Shared<Material>& material,
                        const base::Mat4& matrix, int layer, Ref<Camera> camera) {
    DrawMeshInstanced(mesh, submesh, material, {&matrix, 1}, layer, camera);
}

void Graphics::DrawMeshInstanced(const Shared<Mesh>& mesh, int submesh, const Shared<Material>& material,
                                 std::span<const base::Mat4> matrices, int layer, Ref<Camera> camera) {
    // Checked before anything is queued, so a refused call leaves both lists as they were.
    if (submesh < 0 || submesh >= mesh->submeshCount()) {
        throw base::Error("{} has no submesh {}", mesh->DebugName(), submesh);
    }
    RenderSystem& system = RenderSystem::current();
    // Records where the matrices will start, so this has to precede their insertion: with 10
    // queued and 3 given, the draw covers 10 to 12.
    system._looseDraws.push_back({mesh, material ? material : Material::Default(), camera, submesh, layer,
                                  system._looseMatrices.size(), matrices.size()});
    system._looseMatrices.insert(system._looseMatrices.end(), matrices.begin(), matrices.end());
}

// A view of the queue itself, which a later draw call may move.
std::span<const base::Mat4> Graphics::queuedMatrices() { return RenderSystem::current()._looseMatrices; }

Image Graphics::Screenshot() { return RenderSystem::current().CaptureScreen(); }

void Graphics::Prepare() { RenderSystem::current().Prepare(); }

double Graphics::DrawAndWait() { return RenderSystem::current().DrawAndWait(); }

DrawStats& Graphics::stats() { return RenderSystem::current()._stats; }

}  // namespace engine
