/*
 * Builds a flat grid row by row, and a box out of six such grids. The second axis and the winding
 * of a grid follow from `up`, so both faces of an opposite pair look outwards.
 */
#include "framework/geometry/procedural_plane_mesh.h"

#include "base/error.h"

namespace QAL::Geometry {

using base::Vec2;
using base::Vec3;

ProceduralMeshData ProceduralPlaneMesh::BuildMesh(Vec3 center, Vec3 up, Vec3 xAxis, Vec2 size, base::Vec2i divisions) {
    if (divisions.x < 1 || divisions.y < 1) throw base::Error("A plane needs at least one division each way");
    up = base::Normalized(up);
    xAxis = base::Normalized(xAxis);
    // Has unit length if `up` and `xAxis` are perpendicular; otherwise the grid comes out skewed.
    const Vec3 zAxis = glm::cross(up, xAxis);

    ProceduralMeshData plane;
    for (int row = 0; row <= divisions.y; ++row) {
        for (int column = 0; column <= divisions.x; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(divisions);
            const Vec2 offset = (uv - 0.5f) * size;
            const auto a = static_cast<int>(plane.vertices.size());
            plane.vertices.push_back(center + xAxis * offset.x + zAxis * offset.y);
            plane.normals.push_back(up);
            plane.uv.push_back(uv);
            if (row == divisions.y || column == divisions.x) continue;
            // The vertex one row further on, added later. With 2 divisions along x a row has 3
            // vertices, so the first cell uses 0, 1, 3 and 4.
            const int c = a + divisions.x + 1;
            plane.triangles.insert(plane.triangles.end(), {c + 1, a, a + 1, c + 1, c, a});
        }
    }
    return plane;
}

ProceduralMeshData ProceduralCubeMesh::BuildMesh(Vec3 center, Vec3 size, base::Vec2i divisions) {
    ProceduralMeshData cube;
    const auto addOppositeFaces = [&](Vec3 axis, Vec3 xAxis, Vec2 faceSize) {
        for (const Vec3& up : {axis, -axis}) {
            // `up` has one nonzero component, so a size of (2, 4, 6) puts the top face 2 above the
            // centre.
            cube.AddMeshData(ProceduralPlaneMesh::BuildMesh(center + up * size * 0.5f, up, xAxis, faceSize, divisions));
        }
    };
    addOppositeFaces(base::UP, base::RIGHT, {size.x, size.z});
    addOppositeFaces(base::RIGHT, base::FORWARD, {size.z, size.y});
    addOppositeFaces(base::FORWARD, base::RIGHT, {size.x, size.y});
    return cube;
}

}  // namespace QAL::Geometry
