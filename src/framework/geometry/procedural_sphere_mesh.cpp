/*
 * Makes unit spheres in two ways. The cubic builder bends six separate grids, so vertices along
 * their borders are doubled. The other splits the twelve edges of an octahedron first and then
 * fills its eight faces between them, so neighbouring faces share the vertices of an edge. It
 * works in `_mesh` and `numDivisions`, which `BuildMesh` sets before the helpers use them, so one
 * object can't run two builds at once.
 */
#include "framework/geometry/procedural_sphere_mesh.h"

#include <array>

#include "base/error.h"

namespace QAL::Geometry {

using base::FORWARD;
using base::RIGHT;
using base::UP;
using base::Vec2;
using base::Vec3;

Vec2 ProceduralSphereMesh::PointToUV(Vec3 point) {
    const Vec2 coordinate = PointToCoordinate(point);
    return {coordinate.x / (2 * base::PI), coordinate.y / base::PI + 0.5f};
}

Vec2 ProceduralSphereMesh::PointToCoordinate(Vec3 point) {
    // Longitude 0 lies at negative z; (1, 0, 0) is a quarter turn on, which makes u 0.25. Rounding
    // can push y just past 1, where `asin` would give NaN.
    return {std::atan2(point.x, -point.z), std::asin(base::Clamp(point.y, -1, 1))};
}

Vec3 ProceduralSphereMesh::CoordinateToPoint(Vec2 coordinate) {
    const float radius = std::cos(coordinate.y);
    return {std::sin(coordinate.x) * radius, std::sin(coordinate.y), std::cos(coordinate.x) * radius};
}

ProceduralMeshData ProceduralSphereCubicMesh::BuildMesh(int resolution) {
    ProceduralMeshData sphere;
    for (const Vec3& side : {UP, -UP, -RIGHT, RIGHT, FORWARD, -FORWARD})
        sphere.AddMeshData(CreateFace(side, resolution));
    return sphere;
}

ProceduralMeshData ProceduralSphereCubicMesh::CreateFace(Vec3 normal, int resolution) {
    if (resolution < 1) throw base::Error("A cube sphere needs a resolution of 1 or more, not {}", resolution);
    // Shifting the components gives a perpendicular axis when the normal lies along a coordinate
    // axis: (0, 1, 0) becomes (1, 0, 0).
    const Vec3 axisA(normal.y, normal.z, normal.x);
    const Vec3 axisB = glm::cross(normal, axisA);

    ProceduralMeshData face;
    for (int y = 0; y <= resolution; ++y) {
        for (int x = 0; x <= resolution; ++x) {
            const Vec2 offset = Vec2(x, y) * 2.0f / static_cast<float>(resolution) - 1.0f;
            const Vec3 point = PointOnCubeToPointOnSphere(normal + axisA * offset.x + axisB * offset.y);
            const auto i = static_cast<int>(face.vertices.size());
            face.vertices.push_back(point);
            face.normals.push_back(base::Normalized(point));
            face.uv.push_back(PointToUV(point));
            if (x == resolution || y == resolution) continue;
            const int above = i + resolution + 1;
            face.triangles.insert(face.triangles.end(), {i, above + 1, above, i, i + 1, above + 1});
        }
    }
    return face;
}

// Expects a point on the surface of the cube from -1 to 1. The corner (1, 1, 1) is scaled by
// sqrt(1 - 1 + 1/3), about 0.577, on each axis, which gives length 1; a face's centre stays put.
Vec3 ProceduralSphereCubicMesh::PointOnCubeToPointOnSphere(Vec3 point) {
    const Vec3 squares = point * point;
    const auto shrink = [](float a, float b) { return std::sqrt(1 - (a + b) / 2 + a * b / 3); };
    return point * Vec3(shrink(squares.y, squares.z), shrink(squares.x, squares.z), shrink(squares.x, squares.y));
}

ProceduralMeshData ProceduralSphereIsoMesh::BuildMesh(int resolution) {
    // Vertex 0 is the top, 1 to 4 go round the equator and 5 is the bottom. The tables below
    // depend on this order, and both sides of a face start at its pole.
    const std::vector<Vec3> baseVertices{UP, -RIGHT, -FORWARD, RIGHT, FORWARD, -UP};
    constexpr int vertexPairs[12][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {2, 3},
                                        {3, 4}, {4, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
    // The first four faces meet at the top, and the others, which wind the other way, at the bottom.
    constexpr int edgeTriplets[8][3] = {{0, 1, 4}, {1, 2, 5},  {2, 3, 6},   {3, 0, 7},
                                        {8, 9, 4}, {9, 10, 5}, {10, 11, 6}, {11, 8, 7}};

    // Zero leaves the plain octahedron; 1 gives 18 vertices and 32 triangles.
    numDivisions = std::max(resolution, 0);
    _mesh = {.vertices = baseVertices};
    std::vector<Edge> edges;
    for (const auto& [from, to] : vertexPairs) edges.push_back({Subdivide(from, to, numDivisions)});
    for (int face = 0; const auto& [sideA, sideB, bottom] : edgeTriplets) {
        CreateFace(edges[sideA], edges[sideB], edges[bottom], face++ >= 4);
    }
    for (const Vec3& vertex : _mesh.vertices) _mesh.uv.push_back(PointToUV(base::Normalized(vertex)));
    return std::move(_mesh);
}

std::vector<int> ProceduralSphereIsoMesh::Subdivide(int from, int to, int count) {
    std::vector<int> indices{from};
    for (int step = 1; step <= count; ++step) {
        indices.push_back(static_cast<int>(_mesh.vertices.size()));
        // Both ends lie on the unit sphere, and so does the arc between them. A count of 3 puts
        // vertices at 1/4, 1/2 and 3/4.
        _mesh.vertices.push_back(
            base::Slerp(_mesh.vertices[from], _mesh.vertices[to], static_cast<float>(step) / (count + 1)));
    }
    indices.push_back(to);
    return indices;
}

void ProceduralSphereIsoMesh::CreateFace(const Edge& sideA, const Edge& sideB, const Edge& bottom, bool reverse) {
    // Row i gets i + 1 indices: the pole alone, then rows strung between the two sides, then the
    // existing bottom edge, reused so that the neighbouring face meets it without a gap.
    std::vector<std::vector<int>> rows{{sideA.vertexIndices[0]}};
    for (int i = 1; i <= numDivisions; ++i)
        rows.push_back(Subdivide(sideA.vertexIndices[i], sideB.vertexIndices[i], i - 1));
    rows.push_back(bottom.vertexIndices);

    const auto addTriangle = [&](int a, int b, int c) {
        _mesh.triangles.insert(_mesh.triangles.end(), {a, reverse ? c : b, reverse ? b : c});
    };
    for (int row = 0; row <= numDivisions; ++row) {
        const std::vector<int>& top = rows[row];
        const std::vector<int>& low = rows[row + 1];
        for (int column = 0; column <= row; ++column) {
            // The first column has no triangle to its left, so a row adds 2 * row + 1 triangles: 1
            // + 3 + 5 = 9 for 2 divisions.
            if (column > 0) addTriangle(top[column], low[column], top[column - 1]);
            addTriangle(top[column], low[column + 1], low[column]);
        }
    }
}

}  // namespace QAL::Geometry
