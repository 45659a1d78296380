#pragma once

#include <memory>
#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include "engine/physics/internal/mesh_geometry.h"

namespace engine {

/// A collider's form at its size in the world. Making one allocates nothing: meshes and hulls are only pointed at.
///
/// Every convex shape is also known as a core, a scaled hull, that is rounded by a radius.
class Shape {
public:
    Shape() = default;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    void Clear();
    void MakeBox(base::Vec3 size);
    void MakeSphere(float radius);
    /// `height` and `radius` are multiplied by `scale` along and across `axis`.
    void MakeCapsule(float radius, float height, int axis, base::Vec3 scale);
    void MakeMesh(const Mesh& mesh, base::Vec3 scale, bool convex);
    void Move(base::Vec3 offset) { _frame.getOrigin() += ToBullet(offset); }

    /// Null for an empty shape.
    btCollisionShape* bullet() const { return _bullet; }
    /// Null for triangles, too.
    const btConvexShape* convex() const { return _core ? static_cast<const btConvexShape*>(_bullet) : nullptr; }
    /// Where the shape's own origin, its centre of mass, lies relative to its object.
    const btTransform& frame() const { return _frame; }

    const Hull& core() const { return *_core; }
    const btVector3& coreScale() const { return _coreScale; }
    float radius() const { return _radius; }

    // `pose` is where the shape's own origin stands.

    Volume VolumeAt(const btTransform& pose) const;
    void AppendTriangles(const btTransform& pose, std::vector<base::Vec3>& corners) const;

    /// For a shape of triangles: calls `visit(corners)`, in its own space, for those near a volume of the world.
    template <class Visit>
    void ForEachTriangle(const btTransform& pose, const Volume& volume, Visit visit) const {
        struct Callback : btTriangleCallback {
            explicit Callback(Visit& visit) : visit(visit) {}
            void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override { visit(corners); }
            Visit& visit;
        } callback(visit);
        btVector3 min;
        btVector3 max;
        btTransformAabb(volume.Mins(), volume.Maxs(), 0, pose.inverse(), min, max);
        static_cast<const btConcaveShape*>(_bullet)->processAllTriangles(&callback, min, max);
    }

private:
    void MakeHull(const Hull& hull, base::Vec3 scale);
    void SetCore(btCollisionShape& shape, const Hull& core, base::Vec3 scale, float radius);

    std::shared_ptr<MeshGeometry> _geometry;
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btConvexPointCloudShape,
                 btScaledBvhTriangleMeshShape>
        _storage;
    btCollisionShape* _bullet = nullptr;
    btTransform _frame = btTransform::getIdentity();
    const Hull* _core = nullptr;
    btVector3 _coreScale{1, 1, 1};
    float _radius = 0;
};

}  // namespace engine
