/*
 * Makes two separate kinds of object: a bare one that takes its parent, position, rotation and
 * scale from a target, and a quad that carries a mesh.
 */
#include "holegame/components/imposter_baker.h"

#include "engine/render/mesh_renderer.h"
#include "framework/geometry/procedural_plane_mesh.h"

using base::Ref;
using engine::SceneObject;

Ref<SceneObject> ImposterBaker::Bake(const SceneObject& target) {
    // A target called "Shelf" gives "Imposter-Shelf".
    const Ref<SceneObject> imposter = SceneObject::Create("Imposter-" + target.name(), target.parent());
    imposter->SetPositionAndRotation(target.position(), target.rotation());
    imposter->setLocalScale(target.localScale());
    return imposter;
}

Ref<SceneObject> ImposterBaker::CreateQuad() {
    // Created without a parent, so it is for the caller to put it in place.
    const Ref<SceneObject> quad = SceneObject::Create("Quad");
    quad->AddComponent<engine::MeshRenderer>([](engine::MeshRenderer& renderer) {
        renderer.mesh =
            QAL::Geometry::ProceduralPlaneMesh::BuildMesh({}, -base::FORWARD, base::RIGHT, {1, 1}, {1, 1}).BuildMesh();
        renderer.shadow = engine::GroundShadow::None;
    });
    return quad;
}
