/*
 * Rebuilds a mesh with welded vertices and smooth normals. `Smoothed` groups the corners of all
 * usable triangles by place, each with its face's normal and weight; `AddVertices` then turns each
 * group into as few vertices as its creases allow. Corners carry their slot in the new triangle
 * list, so grouping them does not disturb the order of triangles or their winding.
 */
#include "engine/render/smoothing.h"

#include <array>
#include <map>

namespace engine {
namespace {

using base::Vec3;

/// Vertices closer than this count as one.
constexpr float WELD_DISTANCE = 1e-5f;

using Place = std::array<int, 3>;

struct Corner {
    size_t index = 0;  ///< In the new list of triangles.
    Vec3 position;
    Vec3 faceNormal;
    float weight = 0;
};

// Points weld when they round to the same grid cell: an x of 0.000012 or 0.000014 falls in cell 1,
// 0.000016 in cell 2.
Place PlaceOf(Vec3 position) {
    const Vec3 cell = position / WELD_DISTANCE;
    return {base::RoundToInt(cell.x), base::RoundToInt(cell.y), base::RoundToInt(cell.z)};
}

void AddVertices(MeshData& mesh, std::span<const Corner> corners, float creaseCosine) {
    const auto firstVertex = std::ssize(mesh.vertices);
    for (const Corner& corner : corners) {
        Vec3 sum;
        for (const Corner& other : corners) {
            if (glm::dot(corner.faceNormal, other.faceNormal) >= creaseCosine) sum += other.faceNormal * other.weight;
        }
        const Vec3 normal = DirectionOf(sum);
        // Searches only the vertices added for this place. Corners that take in the same faces add
        // them in the same order, so their normals match exactly and they share a vertex.
        const auto vertex =
            std::find(mesh.normals.begin() + firstVertex, mesh.normals.end(), normal) - mesh.normals.begin();
        if (vertex == std::ssize(mesh.vertices)) {
            mesh.vertices.push_back(corners.front().position);
            mesh.normals.push_back(normal);
        }
        mesh.triangles[corner.index] = static_cast<int>(vertex);
    }
}

}  // namespace

Vec3 DirectionOf(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : base::UP;
}

MeshData Smoothed(const MeshData& mesh, float creaseDegrees, NormalWeight weight) {
    std::map<Place, std::vector<Corner>> cornersByPlace;
    size_t cornerCount = 0;
    for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const auto point = [&](size_t corner) { return mesh.vertices[mesh.triangles[first + corner % 3]]; };
        const std::array places{PlaceOf(point(0)), PlaceOf(point(1)), PlaceOf(point(2))};
        const Vec3 area = glm::cross(point(1) - point(0), point(2) - point(0));
        if (places[0] == places[1] || places[1] == places[2] || places[2] == places[0] || area == Vec3()) continue;
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vec3 along = point(corner + 1) - point(corner);
            // The cross product is equally long at each corner, so `area` serves for all three.
            // With two legs of length 1, the right angle gives atan2(1, 0), 90 degrees, and the
            // others atan2(1, 1), 45.
            const float angle = std::atan2(glm::length(area), glm::dot(along, point(corner + 2) - point(corner)));
            const float share = weight == NormalWeight::Area ? angle * glm::length(area) : angle;
            cornersByPlace[places[corner]].push_back({cornerCount++, point(corner), DirectionOf(area), share});
        }
    }

    MeshData result;
    result.triangles.resize(cornerCount);
    // A crease of 60 degrees gives 0.5, and faces whose normals have at least that dot product are
    // smoothed together. From `NO_CREASES` on, the limit lies below any dot product, so even
    // opposite faces count.
    const float creaseCosine =
        creaseDegrees < NO_CREASES ? std::cos(creaseDegrees * base::DEG_TO_RAD) : -base::UNLIMITED;
    // Rounding must not keep a face from counting for its own corner.
    constexpr float SAME_DIRECTION = 0.9999f;
    for (const auto& [place, corners] : cornersByPlace)
        AddVertices(result, corners, std::min(creaseCosine, SAME_DIRECTION));
    return result;
}

}  // namespace engine
