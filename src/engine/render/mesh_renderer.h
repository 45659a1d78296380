#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class Outline;

/// What an opaque, lit mesh leaves on the ground.
enum class GroundShadow {
    None,
    Blob,  ///< A soft oval, for two triangles.
    Cast,  ///< Its silhouette, for as many triangles as the mesh has.
};

/// Draws a mesh at its object. Copies with the same mesh and material are drawn together.
class MeshRenderer : public Renderer {
public:
    static void Describe(base::TypeBuilder<MeshRenderer>& type);

    /// The mesh as it is shown; may be null.
    virtual const Mesh* shownMesh() const { return mesh.get(); }
    base::Bounds bounds() const override;
    void Submit(DrawList& list) override;

    base::Shared<Mesh> mesh;
    base::Color tint;  ///< Multiplies the material's colour without costing a draw call.
    GroundShadow shadow = GroundShadow::Blob;
    /// The height in the world that the shadow lies at, when it is not the ground of the `Lighting`.
    std::optional<float> shadowHeight;

private:
    friend class Outline;

    base::Ref<Outline> _outline;
};

}  // namespace engine
