/*
 * Chooses the mesh that a rig shows, blended on the CPU when its weight calls for it, and bakes
 * the figure into one mesh. Baking goes through each part's `shownMesh`, so a blend goes in as it
 * is displayed.
 */
#include "engine/render/rig_renderer.h"

#include "base/reflection/type_builder.h"

namespace engine {

void RigRenderer::Describe(base::TypeBuilder<RigRenderer>& type) {
    type.Base<MeshRenderer>().Field("blendShapeWeight", &RigRenderer::blendShapeWeight);
}

base::Shared<Mesh> RigRenderer::BakeMesh() const {
    MeshData baked;
    for (const base::Ref<MeshRenderer>& part : GetComponentsInChildren<MeshRenderer>()) {
        const Mesh* shown = part->shownMesh();
        if (!shown || !part->enabled()) continue;
        base::Mat4 toRig;
        // Climbs from the part to this object, putting each parent's transform on the left, so
        // that a vertex passes through the part's own first. This object's transform stays out.
        for (base::Ref<SceneObject> bone = &part->object(); bone != &object(); bone = bone->parent()) {
            toRig = base::Trs(bone->localPosition(), bone->localRotation(), bone->localScale()) * toRig;
        }
        // The result is drawn with this renderer's material, so the colour of any other goes into the vertices.
        const bool sharesMaterial = part->sharedMaterial() == sharedMaterial();
        baked.Append(shown->data(), toRig, part->tint * (sharesMaterial ? base::WHITE : part->sharedMaterial()->color));
    }
    baked.blendShape.clear();
    return base::MakeShared<Mesh>(std::move(baked));
}

const Mesh* RigRenderer::shownMesh() const {
    if (!mesh || blendShapeWeight == 0 || mesh->data().blendShape.empty()) return mesh.get();
    // Blends again only when the mesh or the weight differs from the last time. A weight of 50
    // adds half of each offset.
    if (_blendedSource != mesh.get() || _blendedWeight != blendShapeWeight) {
        _scratch = mesh->data();
        for (size_t index = 0; index < _scratch.vertices.size(); ++index) {
            _scratch.vertices[index] += _scratch.blendShape[index] * (blendShapeWeight / FULL_WEIGHT);
        }
        _blended.SwapData(_scratch);
        _blendedSource = mesh;
        _blendedWeight = blendShapeWeight;
    }
    return &_blended;
}

}  // namespace engine
