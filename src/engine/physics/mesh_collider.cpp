/*
 * Chooses which mesh a collider is built from and in which form, and registers the two fields that
 * decide it.
 */
#include "engine/physics/mesh_collider.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshCollider::Describe(base::TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("mesh", &MeshCollider::_mesh).Field("convex", &MeshCollider::_convex);
}

void MeshCollider::BuildShape(Shape& shape, base::Vec3 scale) const {
    const Mesh* source = _mesh.get();
    if (const base::Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>(); renderer && !source) {
        source = renderer->mesh.get();
    }
    // With neither a mesh of its own nor a renderer that has one, the shape is left as it came in.
    if (source) shape.MakeMesh(*source, scale, _convex || isTrigger() || attachedBody());
}

}  // namespace engine
