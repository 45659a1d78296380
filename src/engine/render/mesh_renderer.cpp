/*
 * Turns a mesh, its object's matrix and its materials into entries of the draw list. Shadows go in
 * first, then one surface for each submesh, then the outline if there is an active one. The first
 * material speaks for the whole mesh where shadows and the outline's queue are decided.
 */
#include "engine/render/mesh_renderer.h"

#include "base/reflection/type_builder.h"
#include "engine/render/draw_list.h"
#include "engine/render/outline.h"

namespace engine {

void MeshRenderer::Describe(base::TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("tint", &MeshRenderer::tint)
        .Field("shadow", &MeshRenderer::shadow)
        .Field("shadowHeight", &MeshRenderer::shadowHeight);
}

base::Bounds MeshRenderer::bounds() const {
    const Mesh* shown = shownMesh();
    // Without a mesh the bounds shrink to a point at the object.
    return shown ? shown->bounds().Transformed(object().localToWorld()) : base::Bounds{object().position(), {}};
}

void MeshRenderer::Submit(DrawList& list) {
    const Mesh* shown = shownMesh();
    if (!shown) return;
    const base::Mat4& matrix = object().localToWorld();
    const base::Bounds box = shown->bounds().Transformed(matrix);
    const Material& first = *sharedMaterial();

    if (first.shader == Shader::Lit && first.blend == Blend::Opaque) {
        const float ground = shadowHeight.value_or(list.light().groundHeight);
        if (shadow == GroundShadow::Blob) list.AddBlobShadow(*shown, matrix, box, ground);
        if (shadow == GroundShadow::Cast) list.AddCastShadow(*shown, matrix, box, ground);
    }
    // Comes after the shadows, because a mesh out of view can still have its shadow in view.
    if (!list.Sees(box)) return;

    const bool isOutlined = _outline && _outline->isActiveAndEnabled();
    for (int submesh = 0; submesh < shown->submeshCount(); ++submesh) {
        list.AddSurface(*shown, submesh, *MaterialAt(submesh), matrix, tint, box.center, isOutlined);
    }
    if (isOutlined) {
        // Turns the width into a share of the reference height.
        const float width = _outline->width / Outline::REFERENCE_HEIGHT;
        list.AddOutline(*shown, matrix, _outline->color, width, first.renderQueue());
    }
}

}  // namespace engine
