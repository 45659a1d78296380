#pragma once

#include <memory>
#include <optional>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/internal/hull.h"

namespace engine {

class Mesh;

/// What the colliders of one mesh share. Each form is made when it is first asked for.
class MeshGeometry {
public:
    /// The mesh must have triangles.
    explicit MeshGeometry(const Mesh& mesh);

    /// False when the mesh has been given other vertices since.
    bool Matches(const Mesh& mesh) const;

    const Hull& HullOf(const Mesh& mesh);
    btBvhTriangleMeshShape& TrianglesOf(const Mesh& mesh);

private:
    size_t _vertexCount;
    base::Bounds _bounds;
    std::optional<Hull> _hull;
    btTriangleMesh _triangles;
    std::optional<btBvhTriangleMeshShape> _tree;
};

}  // namespace engine
