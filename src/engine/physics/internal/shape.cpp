/*
 * Builds the Bullet shape for a box, sphere, capsule or mesh and describes the convex ones a
 * second time as a scaled core hull with a rounding radius. The Make methods place the Bullet
 * shape in _storage, and SetCore records it together with its core. A mesh of triangles has no
 * core, and by that VolumeAt and AppendTriangles choose between asking Bullet and working from the
 * core. Poses passed in are those of the shape's own origin, which _frame relates to the object.
 */
#include "engine/physics/internal/shape.h"

#include "engine/physics/internal/physics_world.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

using base::Vec3;

/// Nothing is thinner, so that no shape degenerates at scale 0.
constexpr float THINNEST = 0.001f;

/// By how much the edges of boxes and hulls are rounded. Contacts that are shallower than this are cheap and exact.
float RoundingOf(Vec3 extents) {
    // A smallest half extent of 0.1 is rounded by 0.015; from about 0.134 upward the cap of 0.02
    // holds.
    constexpr float MOST = 0.02f;
    constexpr float SHARE = 0.15f;
    return std::min(MOST, SHARE * std::min({extents.x, extents.y, extents.z}));
}

}  // namespace

void Shape::Clear() {
    // The Bullet shape goes before the geometry, because it may point at the corners or triangles
    // kept there.
    _storage.emplace<std::monostate>();
    _geometry.reset();
    _bullet = nullptr;
    _core = nullptr;
    _frame.setIdentity();
}

void Shape::MakeBox(Vec3 size) {
    const Vec3 extents = glm::max(glm::abs(size) * 0.5f, THINNEST);
    const float rounding = RoundingOf(extents);
    auto& box = _storage.emplace<btBoxShape>(ToBullet(extents));
    box.setMargin(rounding);
    // The rounding lies inside the box: a size of 1 gives a core that reaches 0.48 to each side,
    // and the radius of 0.02 restores 0.5.
    SetCore(box, Hull::Cube(), extents - rounding, rounding);
}

void Shape::MakeSphere(float radius) {
    radius = std::max(radius, THINNEST);
    SetCore(_storage.emplace<btSphereShape>(radius), Hull::Point(), Vec3(1), radius);
}

void Shape::MakeCapsule(float radius, float height, int axis, Vec3 scale) {
    scale = glm::abs(scale);
    radius = std::max(radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]), THINNEST);
    // The height includes the round ends: 2 with a radius of 0.5 leaves 1 between their centres. A
    // height below the diameter leaves 0, which makes a sphere.
    const float straight = std::max(height * scale[axis] - 2 * radius, 0.0f);
    SetCore(_storage.emplace<btCapsuleShape>(radius, straight), Hull::Segment(), Vec3(straight / 2), radius);
    // Bullet's capsule stands along Y, so the frame turns it to the wanted axis.
    _frame.setRotation(ToBullet(base::FromToRotation(base::UP, glm::mat3(1)[axis])));
}

void Shape::MakeMesh(const Mesh& mesh, Vec3 scale, bool convex) {
    if (mesh.triangleCount() == 0) return;
    // The sign is kept, so a mirrored mesh stays mirrored however thin it gets.
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = std::copysign(std::max(std::abs(scale[axis]), THINNEST), scale[axis]);
    _geometry = PhysicsWorld::current().GeometryOf(mesh);
    if (convex) return MakeHull(_geometry->HullOf(mesh), scale);
    _bullet = &_storage.emplace<btScaledBvhTriangleMeshShape>(&_geometry->TrianglesOf(mesh), ToBullet(scale));
    _bullet->setMargin(0);
}

void Shape::MakeHull(const Hull& hull, Vec3 scale) {
    // The core shrinks by the rounding, about the middle of its bounds, so that the outer size stays the mesh's.
    const Vec3 extents = glm::max(hull.bounds.extents() * glm::abs(scale), THINNEST);
    const float rounding = RoundingOf(extents);
    // Extents of 0.5 with a rounding of 0.02 give a factor of 0.96, so the core reaches 0.48 and
    // the rounding adds the rest.
    const Vec3 coreScale = scale * (1.0f - rounding / extents);
    _frame.setOrigin(ToBullet(hull.bounds.center * scale + (hull.centroid - hull.bounds.center) * coreScale));

    auto& cloud = _storage.emplace<btConvexPointCloudShape>();
    cloud.setMargin(rounding);
    // Bullet only reads the corners.
    cloud.setPoints(const_cast<btVector3*>(hull.corners.data()), static_cast<int>(hull.corners.size()), true,
                    ToBullet(coreScale));
    SetCore(cloud, hull, coreScale, rounding);
}

void Shape::SetCore(btCollisionShape& shape, const Hull& core, Vec3 scale, float radius) {
    _bullet = &shape;
    _core = &core;
    _coreScale = ToBullet(scale);
    _radius = radius;
}

Volume Shape::VolumeAt(const btTransform& pose) const {
    btVector3 min = pose.getOrigin();
    btVector3 max = min;
    if (!_core) {
        if (_bullet) _bullet->getAabb(pose, min, max);
        return Volume::FromMM(min, max);
    }
    // The scale is applied before the rotation, along the core's own axes.
    const btTransform scaled(pose.getBasis().scaled(_coreScale), pose.getOrigin());
    for (const btVector3& corner : _core->corners) {
        const btVector3 point = scaled(corner);
        min.setMin(point);
        max.setMax(point);
    }
    return Expanded(Volume::FromMM(min, max), _radius);
}

void Shape::AppendTriangles(const btTransform& pose, std::vector<Vec3>& corners) const {
    if (!_bullet) return;
    if (!_core) {
        // The extra width gives the box of a flat mesh some thickness.
        return ForEachTriangle(pose, Expanded(VolumeAt(pose), THINNEST), [&](const btVector3* triangle) {
            for (int index = 0; index < 3; ++index) corners.push_back(FromBullet(pose(triangle[index])));
        });
    }
    constexpr int ANGLE_STEP = 30;
    std::vector<Vec3> surface;
    for (const btVector3& corner : _core->corners) {
        // Seven pitches by twelve yaws put 84 points about each corner, and the hull around them
        // all approximates the rounded surface.
        for (int pitch = -90; pitch <= 90; pitch += ANGLE_STEP) {
            for (int yaw = 0; yaw < 360; yaw += ANGLE_STEP) {
                const Vec3 outward = base::FromEuler(Vec3(pitch, yaw, 0)) * base::FORWARD;
                surface.push_back(FromBullet(corner * _coreScale) + outward * _radius);
            }
        }
    }
    const Hull hull = Hull::Around(surface);
    for (const int index : hull.triangles) {
        // The hull's corners are relative to its centroid, which has to be added back before the
        // pose is applied.
        corners.push_back(FromBullet(pose(hull.corners[index] + ToBullet(hull.centroid))));
    }
}

}  // namespace engine
