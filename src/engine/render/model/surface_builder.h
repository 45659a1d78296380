#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

using Ring = std::vector<base::Vec3>;

/// Collects the triangles of a primitive. They share no vertices until `Smoothed` joins them.
class SurfaceBuilder {
public:
    /// Stretches a skin over rings of equal length. It faces outward when they rise and run clockwise seen from above.
    /// A ring that is to close ends with its first point again.
    void AddSkin(std::span<const Ring> rings);
    /// Fills a flat polygon, convex or not, that faces the side from which it runs clockwise.
    void AddPolygon(Ring outline);
    void AddReversedPolygon(const Ring& outline) { AddPolygon({outline.rbegin(), outline.rend()}); }

    const MeshData& mesh() const { return _mesh; }

private:
    void AddTriangle(base::Vec3 a, base::Vec3 b, base::Vec3 c);

    MeshData _mesh;
};

/// The normal of a flat polygon, twice as long as its area is large.
base::Vec3 AreaNormal(const Ring& outline);

}  // namespace engine
