/*
 * Tests procedural meshes as plain data: how merging renumbers indices, and whether closed solids
 * have the expected size and winding.
 */
#include "framework/geometry/procedural_plane_mesh.h"
#include "framework/geometry/procedural_sphere_mesh.h"
#include "support/near.h"

namespace QAL::Geometry {
namespace {

using base::Vec3;
using testing::ElementsAre;

TEST(ProceduralMeshTest, MergingShiftsACopyOfTheIndices) {
    ProceduralMeshData source = ProceduralPlaneMesh::BuildMesh({}, base::UP, base::RIGHT, {1, 1}, {1, 1});
    ProceduralMeshData merged = source;
    // The source has four vertices, so its appended indices rise by 4: 3, 0, 1 becomes 7, 4, 5.
    // The source keeps its own.
    merged.AddMeshData(source);
    EXPECT_THAT(source.triangles, ElementsAre(3, 0, 1, 3, 2, 0));
    EXPECT_THAT(merged.triangles, ElementsAre(3, 0, 1, 3, 2, 0, 7, 4, 5, 7, 6, 4));
}

TEST(ProceduralMeshTest, EveryTriangleOfASolidFacesOutwards) {
    // Cube faces don't share corners: 6 * 4 = 24. The cubic sphere has 6 * 9 vertices. The iso
    // sphere shares its vertices, starting from an octahedron at -1.
    const std::tuple<ProceduralMeshData, size_t, size_t> solids[] = {
        {ProceduralCubeMesh::BuildMesh({}, {1, 2, 3}, {1, 1}), 24, 12},
        {ProceduralSphereCubicMesh().BuildMesh(2), 54, 48},
        {ProceduralSphereIsoMesh().BuildMesh(-1), 6, 8},
        {ProceduralSphereIsoMesh().BuildMesh(2), 38, 72},
    };
    for (const auto& [mesh, vertices, triangles] : solids) {
        ASSERT_EQ(mesh.vertices.size(), vertices);
        ASSERT_EQ(mesh.triangles.size(), triangles * 3);
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const Vec3 a = mesh.vertices.at(mesh.triangles[i]);
            const Vec3 b = mesh.vertices.at(mesh.triangles[i + 1]);
            const Vec3 c = mesh.vertices.at(mesh.triangles[i + 2]);
            // The solids surround the origin, so a normal pointing away from it faces outwards. A
            // triangle without area fails too.
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a), 0) << "index " << i << " of " << triangles * 3;
        }
    }
}

}  // namespace
}  // namespace QAL::Geometry
