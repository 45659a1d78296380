/*
 * Builds a mesh's hull and triangle tree once and hands out references to them, which last only as
 * long as this object. Neither is refreshed: when Matches fails, PhysicsWorld::GeometryOf makes a
 * new object.
 */
#include "engine/physics/internal/mesh_geometry.h"

#include "engine/render/mesh.h"

namespace engine {

MeshGeometry::MeshGeometry(const Mesh& mesh) : _vertexCount(mesh.vertices().size()), _bounds(mesh.bounds()) {}

bool MeshGeometry::Matches(const Mesh& mesh) const {
    return _vertexCount == mesh.vertices().size() && _bounds.center == mesh.bounds().center &&
           _bounds.size == mesh.bounds().size;
}

const Hull& MeshGeometry::HullOf(const Mesh& mesh) {
    if (!_hull) _hull = Hull::Around(mesh.vertices());
    return *_hull;
}

btBvhTriangleMeshShape& MeshGeometry::TrianglesOf(const Mesh& mesh) {
    if (!_tree) {
        const auto corner = [&](int index) { return ToBullet(mesh.vertices()[mesh.triangles()[index]]); };
        for (int first = 0; first < mesh.triangleCount() * 3; first += 3) {
            _triangles.addTriangle(corner(first), corner(first + 1), corner(first + 2));
        }
        // The shape refers to `_triangles` and builds its tree from them here, so all must be in
        // by now.
        _tree.emplace(&_triangles, /*useQuantizedAabbCompression=*/true);
    }
    return *_tree;
}

}  // namespace engine
