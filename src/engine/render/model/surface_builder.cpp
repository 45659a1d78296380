/*
 * Builds triangles from rings and flat outlines. `AddSkin` splits the quads between neighbouring
 * rings, while `AddPolygon` clips one ear after another, with `AreaNormal` telling convex corners
 * from hollow ones. Both pass their triangles in a matching winding to `AddTriangle`, which
 * appends to the mesh.
 */
#include "engine/render/model/surface_builder.h"

namespace engine {
namespace {

using base::Vec3;

constexpr float SAME_POINT = 1e-6f;

bool Coincide(Vec3 a, Vec3 b) { return glm::distance(a, b) < SAME_POINT; }

/// Whether the corner at `index` can be cut off: it is convex, and no other point lies in it.
bool IsEar(const Ring& outline, size_t index, Vec3 normal) {
    const Vec3 a = outline[(index + outline.size() - 1) % outline.size()];
    const Vec3 b = outline[index];
    const Vec3 c = outline[(index + 1) % outline.size()];
    const auto turn = [&](Vec3 from, Vec3 to, Vec3 point) {
        return glm::dot(glm::cross(to - from, point - from), normal);
    };
    return turn(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec3 point) {
               // Compares positions, so a repeat of one of the three corners does not block the
               // ear. A point on the border does.
               return point != a && point != b && point != c && turn(a, b, point) >= 0 && turn(b, c, point) >= 0 &&
                      turn(c, a, point) >= 0;
           });
}

}  // namespace

Vec3 AreaNormal(const Ring& outline) {
    Vec3 sum;
    for (size_t index = 0; index < outline.size(); ++index)
        sum += glm::cross(outline[index], outline[(index + 1) % outline.size()]);
    return sum;
}

void SurfaceBuilder::AddSkin(std::span<const Ring> rings) {
    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring& lower = rings[level];
        const Ring& upper = rings[level + 1];
        for (size_t side = 0; side + 1 < lower.size(); ++side) {
            // Both triangles run the same way round, so the quad faces one side.
            AddTriangle(lower[side], lower[side + 1], upper[side]);
            AddTriangle(lower[side + 1], upper[side + 1], upper[side]);
        }
    }
}

void SurfaceBuilder::AddPolygon(Ring outline) {
    // Repeated points would form corners without area, which are never ears.
    outline.erase(std::unique(outline.begin(), outline.end(), Coincide), outline.end());
    if (outline.size() > 1 && Coincide(outline.front(), outline.back())) outline.pop_back();

    // Taken once from the whole outline, so that each ear is judged against the same side.
    const Vec3 normal = AreaNormal(outline);
    while (outline.size() >= 3) {
        size_t ear = 0;
        while (ear < outline.size() && !IsEar(outline, ear, normal)) ++ear;
        if (ear == outline.size()) return;  // What is left has no area.
        AddTriangle(outline[(ear + outline.size() - 1) % outline.size()], outline[ear],
                    outline[(ear + 1) % outline.size()]);
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(ear));
    }
}

void SurfaceBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    for (const Vec3& corner : {a, b, c}) {
        _mesh.triangles.push_back(static_cast<int>(_mesh.vertices.size()));
        _mesh.vertices.push_back(corner);
    }
}

}  // namespace engine
