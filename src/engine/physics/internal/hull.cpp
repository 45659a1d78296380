/*
 * Reduces a cloud of vertices to a small convex hull. Around picks the vertices that lie farthest
 * out in 44 fixed directions, lets Bullet span the hull, and reads edges and triangles from it.
 * The centroid needs the triangles, and the corners are made relative to it last, while the bounds
 * stay in the coordinates of the input. The basic shapes are built on first use and shared;
 * LevelTopBelow knows a box by the address of Cube.
 */
#include "engine/physics/internal/hull.h"

#include <algorithm>

#include <LinearMath/btConvexHullComputer.h>

namespace engine {
namespace {

using base::Vec3;

struct Ring {
    float elevation = 0;  ///< Degrees.
    int directions = 0;
};

/// The directions in which the outermost vertex is kept. The steep rings find the outline of a flat top and bottom,
/// so that a hull stands as firmly as its model looks.
constexpr Ring RINGS[] = {{-88, 8}, {-40, 8}, {0, 12}, {40, 8}, {88, 8}};

std::vector<Vec3> Outermost(std::span<const Vec3> vertices, Vec3 size) {
    constexpr float THINNEST = 1e-4f;
    std::vector<Vec3> kept;
    for (const Ring& ring : RINGS) {
        for (int index = 0; index < ring.directions; ++index) {
            const float azimuth = 360.0f * static_cast<float>(index) / static_cast<float>(ring.directions);
            // Divided by the size, so that a long or flat model is sampled as evenly as a round one.
            const Vec3 direction =
                base::FromEuler({-ring.elevation, azimuth, 0}) * base::FORWARD / glm::max(size, THINNEST);
            const Vec3 farthest = std::ranges::max(vertices, {}, [&](Vec3 v) { return glm::dot(v, direction); });
            // Neighbouring directions often share a vertex: for a cube, the 44 of them find just
            // 8.
            if (std::ranges::find(kept, farthest) == kept.end()) kept.push_back(farthest);
        }
    }
    return kept;
}

void ReadFaces(const btConvexHullComputer& computer, Hull& hull) {
    for (int face = 0; face < computer.faces.size(); ++face) {
        const auto* first = &computer.edges[computer.faces[face]];
        const int apex = first->getSourceVertex();
        for (const auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
            // Each face is cut into a fan about its first corner. A face 0 1 2 3 gives 0 1 2 and 0
            // 2 3; the edge back to 0 would add an empty triangle.
            if (edge->getTargetVertex() == apex) continue;
            hull.triangles.insert(hull.triangles.end(), {apex, edge->getSourceVertex(), edge->getTargetVertex()});
        }
    }
}

/// The centre of the hull's volume; for a flat one, of its bounds.
Vec3 CentroidOf(const Hull& hull) {
    const btVector3 origin = ToBullet(hull.bounds.center);
    btVector3 sum(0, 0, 0);
    float volume = 0;
    for (size_t index = 0; index < hull.triangles.size(); index += 3) {
        const btVector3 a = hull.corners[hull.triangles[index]] - origin;
        const btVector3 b = hull.corners[hull.triangles[index + 1]] - origin;
        const btVector3 c = hull.corners[hull.triangles[index + 2]] - origin;
        // Six times the signed volume of the tetrahedron from the origin to this triangle. The
        // factor cancels out in the division below, and a quarter of a + b + c is the
        // tetrahedron's centre.
        const float part = a.triple(b, c);
        sum += (a + b + c) * (part / 4);
        volume += part;
    }
    constexpr float FLAT = 1e-9f;
    return FromBullet(volume > FLAT ? origin + sum / volume : origin);
}

}  // namespace

Hull Hull::Around(std::span<const Vec3> vertices) {
    Hull hull;
    // Bounds that began anywhere else would take in that place too.
    hull.bounds.center = vertices.front();
    for (const Vec3& vertex : vertices) hull.bounds.Encapsulate(vertex);

    const std::vector<Vec3> kept = Outermost(vertices, hull.bounds.size);
    btConvexHullComputer computer;
    computer.compute(&kept.front().x, sizeof(Vec3), static_cast<int>(kept.size()), 0, 0);
    for (int index = 0; index < computer.vertices.size(); ++index) {
        // Taken from the input, because Bullet's own vertices have been through its integer grid
        // and may be slightly off.
        hull.corners.push_back(ToBullet(kept[computer.original_vertex_index[index]]));
    }
    for (int index = 0; index < computer.edges.size(); ++index) {
        const std::array edge{computer.edges[index].getSourceVertex(), computer.edges[index].getTargetVertex()};
        // Bullet lists each edge once in either direction; of 3 to 5 and 5 to 3, only the first is
        // kept.
        if (edge[0] < edge[1]) hull.edges.push_back(edge);
    }
    ReadFaces(computer, hull);

    hull.centroid = CentroidOf(hull);
    for (btVector3& corner : hull.corners) corner -= ToBullet(hull.centroid);
    return hull;
}

const Hull& Hull::Point() {
    static const Hull point{.corners = {{0, 0, 0}}};
    return point;
}

const Hull& Hull::Segment() {
    static const Hull segment{.corners = {{0, -1, 0}, {0, 1, 0}}, .edges = {{0, 1}}};
    return segment;
}

const Hull& Hull::Cube() {
    static const Hull cube = Around(std::vector<Vec3>{
        {-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}});
    return cube;
}

}  // namespace engine
