#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// A ribbon through points, turned toward the camera.
class LineRenderer : public Renderer {
public:
    static void Describe(base::TypeBuilder<LineRenderer>& type);

    /// Lengthens the line when it has no such point yet.
    void SetPosition(int index, base::Vec3 position);

    base::Bounds bounds() const override;
    void Submit(DrawList& list) override;

    std::vector<base::Vec3> positions;
    bool useWorldSpace = true;
    float width = 0.1f;
    base::Color startColor;
    base::Color endColor;

private:
    base::Vec3 WorldPoint(size_t index) const;

    Mesh _ribbon;
    MeshData _scratch;
};

}  // namespace engine
