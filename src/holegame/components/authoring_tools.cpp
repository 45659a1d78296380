/*
 * Registers the fields and methods of two authoring components and does the object work behind
 * them. ImposterTemplateBaker::Create goes through ImposterBaker::Bake, which adds an empty object
 * under the target's parent, while PlateFrame::Clear destroys the plates listed in `frame`.
 * CreateQuad stands apart: Bake does not call it, so the object that Bake returns has no mesh of
 * its own.
 */
#include "holegame/components/authoring_tools.h"

#include "base/reflection/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/geometry/procedural_plane_mesh.h"
#include "framework/util/game_util.h"

using base::Ref;
using engine::SceneObject;

void PlateFrame::Describe(base::TypeBuilder<PlateFrame>& type) {
    type.Field("plateTemplate4x4", &PlateFrame::plateTemplate4x4).Field("material", &PlateFrame::material);
    type.Field("frameSize", &PlateFrame::frameSize).Field("frame", &PlateFrame::frame);
    type.Method("EditorBuild", &PlateFrame::EditorBuild).Method("Clear", &PlateFrame::Clear);
}

void PlateFrame::Clear() {
    // The list is emptied before the first plate goes, so `frame` is not left holding destroyed
    // plates and a second Clear finds nothing to do.
    for (const Ref<SceneObject>& plate : std::exchange(frame, {})) QAL::GameUtil::SafeDestroy(plate);
}

Ref<SceneObject> ImposterBaker::Bake(const SceneObject& target) {
    const Ref<SceneObject> imposter = SceneObject::Create("Imposter-" + target.name(), target.parent());
    imposter->SetPositionAndRotation(target.position(), target.rotation());
    // The local scale can be copied as it is because both objects have the same parent.
    imposter->setLocalScale(target.localScale());
    return imposter;
}

Ref<SceneObject> ImposterBaker::CreateQuad() {
    const Ref<SceneObject> quad = SceneObject::Create("Quad");
    quad->AddComponent<engine::MeshRenderer>([](engine::MeshRenderer& renderer) {
        renderer.mesh =
            QAL::Geometry::ProceduralPlaneMesh::BuildMesh({}, -base::FORWARD, base::RIGHT, {1, 1}, {1, 1}).BuildMesh();
        renderer.shadow = engine::GroundShadow::None;
    });
    return quad;
}

void ImposterTemplateBaker::Describe(base::TypeBuilder<ImposterTemplateBaker>& type) {
    type.Field("targetObject", &ImposterTemplateBaker::targetObject);
    type.Field("targetCamera", &ImposterTemplateBaker::targetCamera);
    type.Field("assetsPath", &ImposterTemplateBaker::assetsPath);
    type.Field("textureResolution", &ImposterTemplateBaker::textureResolution);
    type.Method("Create", &ImposterTemplateBaker::Create);
}
