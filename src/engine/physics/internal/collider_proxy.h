#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/collider.h"
#include "engine/physics/internal/collider_tree.h"
#include "engine/physics/internal/proximity.h"

namespace engine {

class Body;
class PhysicsWorld;

/// An active collider in the physics world. Changes are only noted, and caught up with before the next step or query.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& collider);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Null while the collider is off.
    static ColliderProxy* Of(base::Ref<Collider> collider) { return collider ? collider->_proxy.get() : nullptr; }

    Collider& collider() const { return _collider; }
    /// Rises in order of activation, and so settles ties the same way in every run.
    uint64_t serial() const { return _serial; }
    int layer() const { return _layer; }
    bool isTrigger() const { return _collider.isTrigger(); }
    bool isCharacter() const { return _isCharacter; }
    Body* body() const { return _body; }
    const Shape& shape() const { return _shape; }
    const btTransform& pose() const { return _obstacle.getWorldTransform(); }
    const btCollisionObject& obstacle() const { return _obstacle; }
    const Volume& volume() const { return _volume; }

    std::optional<Proximity> DistanceTo(const Probe& probe, float range) const {
        return Measure(probe, _shape, pose(), range);
    }

    /// Its form, layer or body may be different.
    void MarkChanged();
    void MarkMoved();
    /// Makes the next `Sync` read the pose again, without taking that for a push.
    void MarkStale();
    void Sync();
    void LeaveBody();

    /// Stands in the simulation as an immovable obstacle, for this step and a few more.
    void Obstruct();
    /// Leaves the simulation if nobody has needed it lately.
    void WithdrawIfIdle();
    void Withdraw();

private:
    void Rebuild(base::Vec3 scale);
    void Place();
    /// Counts it with the world's stray centres while it is in the tree with its centre outside its volume.
    void NoteCentre();

    PhysicsWorld& _world;
    Collider& _collider;
    uint64_t _serial;
    Body* _body = nullptr;
    Shape _shape;
    base::Vec3 _scale;
    int _layer = 0;
    bool _isCharacter;

    Volume _volume = Volume::FromCR({0, 0, 0}, 0);
    ColliderTree::Leaf* _leaf = nullptr;
    int _strayLayer = -1;  ///< The layer with which it is counted as stray, if it is.
    int64_t _placedAtStep = 0;
    btCollisionObject _obstacle;
    int64_t _neededAtStep = 0;

    bool _isStale = false;
    bool _hasChanged = false;
    bool _wasPushed = false;  ///< Moved by something other than the simulation.
};

}  // namespace engine
