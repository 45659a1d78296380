#pragma once

#include <optional>

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/fixed_joint.h"

namespace engine {

class Body;
class PhysicsWorld;

/// An active fixed joint in the physics world. It keeps its bodies awake.
class Joint {
public:
    explicit Joint(FixedJoint& owner);
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;
    ~Joint();

    bool Holds(const Body* body) const { return _constraint && body && (body == _own || body == _other); }

    /// Before the bodies begin a step: follows the component's settings.
    void Connect();
    /// After they have.
    void Align();
    void Release();

private:
    struct Anchors {
        base::Vec3 own;
        std::optional<base::Vec3> other;

        bool operator==(const Anchors&) const = default;
    };

    PhysicsWorld& _world;
    FixedJoint& _owner;
    Body* _own = nullptr;
    Body* _other = nullptr;  ///< Null for the world.
    Anchors _anchors;
    /// The weld, relative to each side's object.
    btTransform _ownFrame;
    btTransform _otherFrame;
    btRigidBody _ground{0, nullptr, nullptr};
    std::optional<btFixedConstraint> _constraint;
};

}  // namespace engine
