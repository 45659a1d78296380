/*
 * Photographs templates into icon textures, sprites and PNG files. Each call puts a temporary copy
 * under the mount, sizes and frames it, renders it through the camera into an off-screen target
 * and removes the copy again. Sprites and PNG files are built on the texture that this yields. A
 * separate helper bakes a posed skinned figure into a plain mesh object.
 */
#include "framework/fx/icon_renderer.h"

#include "base/reflection/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "framework/util/game_util.h"

namespace QAL {

using base::Ref;
using base::Shared;
using engine::SceneObject;

void IconRenderer::Describe(base::TypeBuilder<IconRenderer>& type) {
    type.Field("camera", &IconRenderer::camera).Field("mount", &IconRenderer::mount);
    type.Field("cameraOffset", &IconRenderer::cameraOffset);
}

Shared<engine::Texture> IconRenderer::RenderIconTexture(Ref<SceneObject> templateObject, const Prepare& op,
                                                        int resolution) {
    const Ref<SceneObject> subject = templateObject ? Instantiate(templateObject, mount) : nullptr;
    if (subject) {
        // The destruction is deferred, so the copy can still be framed and drawn below.
        subject->Destroy();  // In case something below throws.
        Frame(*subject, op);
    }

    const auto target = base::MakeShared<engine::RenderTexture>(base::Vec2i(resolution));
    target->multisampled = true;  // An icon is small, and drawn once.
    const Shared<engine::RenderTexture> usualTarget = std::exchange(camera->targetTexture, target);
    camera->Render();
    camera->targetTexture = usualTarget;
    auto texture = base::MakeShared<engine::Texture>(target->image());
    texture->filter = engine::TextureFilter::Trilinear;

    // Removed at once, as a copy that waited for the deferred destruction could show up in another
    // icon rendered in the same frame.
    if (subject) subject->DestroyImmediate();
    return texture;
}

void IconRenderer::Frame(SceneObject& subject, const Prepare& op) {
    constexpr float SUBJECT_SIZE = 1.5f;
    subject.setLocalPosition({});
    subject.setLocalRotation({});
    subject.setLocalScale(base::Vec3(1));
    GameUtil::SizeObjectToFixedWorldSize(subject, SUBJECT_SIZE);
    if (op) op(subject);

    // Measured after op, which may have moved or resized the copy. The camera is moved before it
    // is turned, as LookAt depends on where it stands.
    const base::Vec3 middle = GameUtil::GetObjectBoundingBox(subject).center;
    camera->object().setPosition(middle + cameraOffset);
    camera->object().LookAt(middle);
}

Shared<engine::Sprite> IconRenderer::RenderIconSprite(Ref<SceneObject> templateObject, const Prepare& op,
                                                      int resolution) {
    return engine::Sprite::FromTexture(RenderIconTexture(templateObject, op, resolution));
}

Shared<engine::Texture> IconRenderer::RenderIconPNG(const std::filesystem::path& path, Ref<SceneObject> templateObject,
                                                    const Prepare& op, int resolution) {
    Shared<engine::Texture> texture = RenderIconTexture(templateObject, op, resolution);
    texture->image().SavePng(path);
    return texture;
}

// The baked mesh keeps the present pose, while the materials are shared with the figure. The new
// object is not given the figure's position or rotation.
Ref<SceneObject> IconRenderer::MakeStaticMeshCopyOfSkinnedMesh(const engine::RigRenderer& skinned) {
    const Ref<SceneObject> copy = SceneObject::Create("Static-" + skinned.name());
    copy->AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& renderer) {
        renderer.mesh = skinned.BakeMesh();
        renderer.setSharedMaterials(skinned.sharedMaterials());
    });
    return copy;
}

}  // namespace QAL
