#pragma once

#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/rim.h"
#include "engine/physics/rigid_body.h"

namespace engine {

class ColliderProxy;
class PhysicsWorld;

/// An active rigid body in the physics world. Only while it is awake does Bullet know of it.
class Body {
public:
    explicit Body(RigidBody& owner);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    /// Null while the rigid body is absent or off.
    static Body* Of(base::Ref<RigidBody> owner) { return owner ? owner->_body.get() : nullptr; }

    SceneObject& object() const { return _owner.object(); }
    bool isKinematic() const { return _owner.isKinematic(); }
    bool isAwake() const { return _isAwake; }
    /// Parents come before their children, so that each is posed below a parent that stands already.
    std::pair<int, uint64_t> order() const { return {_depth, _serial}; }

    /// The level ground that it meets through contacts of its own in this step, if any.
    const btCollisionObject* ground() const { return _ground; }

    void AddPart(ColliderProxy& part);
    void RemovePart(ColliderProxy& part);

    /// Something about the body or around it has changed: the next step decides whether it is awake.
    void Disturb();
    /// Likewise, after its object has been put somewhere else.
    void Teleport();
    void Reconsider();
    void Wake();
    /// Takes it out of Bullet. If it is awake, the next step puts it back as its object and colliders are then.
    void Withdraw();

    /// Both act over the next step.
    void Accelerate(base::Vec3 linear, base::Vec3 angular);
    /// The change of angular velocity that an angular impulse makes.
    base::Vec3 TurnOf(base::Vec3 angularImpulse);

    // A step, for a body that is awake.

    void BeginStep(float seconds);
    void NoteContact() { _hasContact = true; }
    void EndStep(float seconds);
    /// Parks the body when it has been at rest for long enough.
    bool TryPark();
    /// Poses the object between the last two steps.
    void Show(float fraction);

    /// For joints: Bullet's body, immovable if this is kinematic, and its pose relative to the object.
    btRigidBody& Anchor();
    const btTransform& frame() const { return _frame; }

private:
    struct Ground {
        const ColliderProxy* proxy = nullptr;
        float height = 0;
    };

    template <class Visit>
    void ForEachSolidPart(Visit visit) const;
    std::optional<Volume> SolidVolume() const;
    bool StandsOnGround() const;
    Ground FindGround(const Volume& volume, float seconds) const;
    /// How fast the fastest point of the body moves.
    float speed() const;

    void Assemble();
    void Enter(bool isAtRim);
    void ApplyForces(float seconds);
    std::span<const Piece> Pieces() const;
    void MeetRim(float seconds);
    void MeetGround(const Ground& ground, float seconds);
    void MeetNeighbours(const Volume& volume, bool isMoving, float seconds);
    void PoseObject(const btTransform& pose) const;

    PhysicsWorld& _world;
    RigidBody& _owner;
    uint64_t _serial;
    int _depth = 0;
    std::vector<ColliderProxy*> _parts;

    btSphereShape _noShape{0.5f};  ///< Lends its inertia to a body without colliders, which touches nothing.
    std::optional<btCompoundShape> _compound;
    btRigidBody _bullet{0, nullptr, &_noShape};
    btTransform _frame = btTransform::getIdentity();
    btTransform _lastPose = btTransform::getIdentity();
    const btCollisionObject* _ground = nullptr;  ///< Only ever compared.
    int _layer = 0;
    float _reach = 0;  ///< From the centre of mass to the farthest point.
    float _contactDrag = 0;

    base::Vec3 _acceleration;
    base::Vec3 _angularAcceleration;
    float _restSeconds = 0;
    bool _isAwake = false;
    bool _isDisturbed = false;
    bool _isAtRim = false;
    bool _isSinking = false;
    bool _hasContact = false;
};

}  // namespace engine
