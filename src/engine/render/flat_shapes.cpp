/*
 * Builds the white flat meshes once, at the first request, and hands out references to them.
 * `Fill` walks around an outline function once per contour and joins neighbouring rings with
 * triangles; circle, star and heart differ in that function, glow and ring in their contours'
 * scale and alpha. The square is listed by hand.
 */
#include "engine/render/flat_shapes.h"

#include <array>

#include "engine/render/mesh.h"

namespace engine {
namespace {

using base::Vec2;

constexpr int ROUND_SIDES = 16;

/// One closed line of a shape: its outline, scaled.
struct Contour {
    float scale = 1;
    float alpha = 1;
};

/// Fills the bands between the contours. `outline` gives the point for an angle, clockwise from the top.
template <class Outline>
Mesh Fill(int sides, Outline outline, std::initializer_list<Contour> contours = {{0}, {1}}) {
    MeshData data;
    for (const Contour& contour : contours) {
        const int first = static_cast<int>(data.vertices.size());
        for (int side = 0; side < sides; ++side) {
            const Vec2 point =
                outline(2 * base::PI * static_cast<float>(side) / static_cast<float>(sides)) * contour.scale;
            data.vertices.emplace_back(point, 0);
            data.uv.push_back(point + 0.5f);
            data.colors.push_back(base::WHITE.WithAlpha(contour.alpha));
            // The first contour has nothing inside it to join. With 16 sides, the last side of the
            // second contour has outer 31 and next 16, giving triangles 15, 31, 16 and 15, 16, 0.
            if (first == 0) continue;
            const int outer = first + side;
            const int next = first + (side + 1) % sides;
            data.triangles.insert(data.triangles.end(), {outer - sides, outer, next});
            // A contour of scale 0 has its points together at the origin, where this second
            // triangle would have no area.
            if (data.vertices[outer - sides] != base::Vec3())
                data.triangles.insert(data.triangles.end(), {outer - sides, next, next - sides});
        }
    }
    data.normals.assign(data.vertices.size(), -base::FORWARD);
    return Mesh(std::move(data));
}

Vec2 OnCircle(float angle) { return Vec2(std::sin(angle), std::cos(angle)) * 0.5f; }

Vec2 OnHeart(float angle) {
    const float y = 13 * std::cos(angle) - 5 * std::cos(2 * angle) - 2 * std::cos(3 * angle) - std::cos(4 * angle);
    return Vec2(16 * std::pow(std::sin(angle), 3.0f), y + 2) / 32.0f;
}

Mesh Star(int points, float waist) {
    return Fill(points * 2, [=](float angle) {
        // The angle steps by pi / points, so the cosine alternates between 1 and -1: even sides
        // are tips, odd ones the waist.
        return OnCircle(angle) * (std::cos(angle * static_cast<float>(points)) > 0 ? 1 : waist);
    });
}

Mesh Square() {
    return Mesh({.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                 .triangles = {0, 1, 2, 0, 2, 3},
                 .normals = std::vector(4, -base::FORWARD),
                 .uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}});
}

}  // namespace

const Mesh& MeshOf(FlatShape shape) {
    // In the order of `FlatShape`, whose value is the index.
    static const std::array<Mesh, 7> meshes{
        Square(),
        Fill(ROUND_SIDES, OnCircle),
        Fill(ROUND_SIDES, OnCircle, {{0, 1}, {0.5f, 0.4f}, {1, 0}}),
        Fill(ROUND_SIDES * 3, OnCircle, {{0.78f, 0}, {0.94f, 1}, {1, 1}}),
        Star(5, 0.5f),
        Star(4, 0.28f),
        Fill(ROUND_SIDES * 2, OnHeart),
    };
    return meshes.at(static_cast<size_t>(shape));
}

}  // namespace engine
