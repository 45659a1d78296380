#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Body;

enum class ForceMode {
    Force,           ///< Acts over the next step.
    Acceleration,    ///< Likewise, whatever the mass.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< Likewise, whatever the mass.
};

/// The axes of the world along and about which a body cannot move. In data: "all", "none", or names such as
/// "positionY|rotationX" or "rotation".
struct Constraints {
    static void Describe(base::TypeBuilder<Constraints>& type);

    static Constraints FreezeAll() { return {glm::bvec3(true), glm::bvec3(true)}; }
    bool operator==(const Constraints&) const = default;

    glm::bvec3 position{false};
    glm::bvec3 rotation{false};
};

/// Hands its object, with the colliders at and below it, to the simulation. Setting the object's pose teleports it.
///
/// A body at rest is parked: it costs nothing, still answers queries, and wakes when it is pushed or hit or loses its
/// support. One that is put down, still, on solid ground is parked from the start.
class RigidBody : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    /// A kinematic body is moved only by its object, and ignores forces and velocities.
    bool isKinematic() const { return _isKinematic; }
    void setKinematic(bool isKinematic) { Change(_isKinematic, isKinematic); }
    bool useGravity() const { return _useGravity; }
    void setUseGravity(bool useGravity) { Change(_useGravity, useGravity); }
    float mass() const { return _mass; }
    void setMass(float mass) { Change(_mass, mass); }
    /// The share of its velocity that the body loses in a second, taken step by step.
    float drag() const { return _drag; }
    void setDrag(float drag) { _drag = drag; }
    float angularDrag() const { return _angularDrag; }
    void setAngularDrag(float drag) { _angularDrag = drag; }
    Constraints constraints() const { return _constraints; }
    void setConstraints(Constraints constraints) { Change(_constraints, constraints); }
    /// Shows the object between its last two steps, so that it moves smoothly at any frame rate.
    bool interpolate() const { return _interpolate; }
    void setInterpolate(bool interpolate) { _interpolate = interpolate; }

    base::Vec3 velocity() const { return _velocity; }
    void setVelocity(base::Vec3 velocity);
    /// In radians a second.
    base::Vec3 angularVelocity() const { return _angularVelocity; }
    void setAngularVelocity(base::Vec3 velocity);
    void AddForce(base::Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(base::Vec3 torque, ForceMode mode = ForceMode::Force);

    /// True while the body is being simulated: neither parked, nor kinematic, nor inactive.
    bool isAwake() const;

    void OnFieldsChanged() override;

private:
    friend class Body;

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) OnFieldsChanged();
    }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnMoved() override;
    void OnHierarchyChanged() override { OnFieldsChanged(); }

    bool TakesPush(base::Vec3 push);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    Constraints _constraints;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _interpolate = true;
    base::Vec3 _velocity;
    base::Vec3 _angularVelocity;
    std::unique_ptr<Body> _body;
};

}  // namespace engine
