#pragma once

#include "engine/render/mesh_renderer.h"

namespace engine {

/// The top of a figure that changes shape: its own mesh, if any, follows a blend shape, and the mesh renderers below it
/// are its rigid parts.
class RigRenderer : public MeshRenderer {
public:
    static void Describe(base::TypeBuilder<RigRenderer>& type);

    static constexpr float FULL_WEIGHT = 100;

    /// One new mesh of the whole figure as it is posed now, in this object's space.
    base::Shared<Mesh> BakeMesh() const;
    const Mesh* shownMesh() const override;

    float blendShapeWeight = 0;  ///< From 0 to `FULL_WEIGHT`, or beyond to exaggerate.

private:
    mutable Mesh _blended;
    mutable MeshData _scratch;
    mutable base::Ref<Mesh> _blendedSource;
    mutable float _blendedWeight = 0;
};

}  // namespace engine
