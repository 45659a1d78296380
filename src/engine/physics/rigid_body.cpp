/*
 * Ties the component to its Body, which exists only from activation to deactivation. The component
 * keeps the velocities; an impulse changes them at once, while a gradual force goes to the Body.
 * Setters and forces alike first pass TakesPush, which can refuse them and wakes a parked body.
 */
#include "engine/physics/rigid_body.h"

#include "base/reflection/type_builder.h"
#include "base/text/strings.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {

namespace {

using base::Vec3;

/// Freezes what `name` says, if it is `kind` alone or with an axis.
bool Freeze(glm::bvec3& axes, std::string_view kind, std::string_view name) {
    if (!name.starts_with(kind)) return false;
    name.remove_prefix(kind.size());
    // For the kind "position", "positionY" leaves "Y" and gives (false, true, false). A rest such
    // as "XY" matches no axis, so the result is false and ParseConstraints throws.
    const glm::bvec3 named = name.empty() ? glm::bvec3(true) : glm::bvec3(name == "X", name == "Y", name == "Z");
    axes = axes || named;
    return glm::any(named);
}

void ParseConstraints(Constraints& constraints, std::string_view text) {
    constraints = text == "all" ? Constraints::FreezeAll() : Constraints();
    if (text == "all" || text == "none") return;
    for (const std::string& part : base::Split(text, '|')) {
        const std::string_view name = base::Trim(part);
        if (!Freeze(constraints.position, "position", name) && !Freeze(constraints.rotation, "rotation", name)) {
            throw base::FormatError("expected a constraint such as 'positionY' or 'rotation', not '{}'", name);
        }
    }
}

bool IsPerMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }
bool IsGradual(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }

}  // namespace

void Constraints::Describe(base::TypeBuilder<Constraints>& type) { type.FromText(ParseConstraints); }

void RigidBody::Describe(base::TypeBuilder<RigidBody>& type) {
    type.Field("mass", &RigidBody::_mass)
        .Field("drag", &RigidBody::_drag)
        .Field("angularDrag", &RigidBody::_angularDrag)
        .Field("constraints", &RigidBody::_constraints)
        .Field("isKinematic", &RigidBody::_isKinematic)
        .Field("useGravity", &RigidBody::_useGravity)
        .Field("interpolate", &RigidBody::_interpolate);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::setVelocity(Vec3 velocity) {
    // The push is the difference, so setting the velocity that the body already has does not wake
    // it.
    if (TakesPush(velocity - _velocity)) _velocity = velocity;
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (TakesPush(velocity - _angularVelocity)) _angularVelocity = velocity;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // A force of 10 on a mass of 2 becomes 5. This comes before TakesPush, which thus also refuses
    // what a mass of 0 makes infinite.
    if (IsPerMass(mode)) force /= _mass;
    if (!_body || !TakesPush(force)) return;
    if (IsGradual(mode)) {
        _body->Accelerate(force, {});
    } else {
        _velocity += force;
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!_body || !TakesPush(torque)) return;
    // Needs the body, so it comes after the check for one.
    if (IsPerMass(mode)) torque = _body->TurnOf(torque);
    if (IsGradual(mode)) {
        _body->Accelerate({}, torque);
    } else {
        _angularVelocity += torque;
    }
}

bool RigidBody::isAwake() const { return _body && _body->isAwake() && !_isKinematic; }

void RigidBody::OnFieldsChanged() {
    // Once the body is no longer kinematic, it starts from rest.
    if (_isKinematic) _velocity = _angularVelocity = {};
    if (_body) _body->Disturb();
}

void RigidBody::OnActivate() {
    _body = std::make_unique<Body>(*this);
    // A mesh collider's shape depends on attachedBody(), so colliders have to hear of the new
    // body.
    for (const base::Ref<Collider>& collider : GetComponentsInChildren<Collider>()) collider->OnFieldsChanged();
}

void RigidBody::OnDeactivate() {
    _body.reset();
    _velocity = _angularVelocity = {};
}

void RigidBody::OnMoved() {
    if (!_body) return;
    // A parked body is teleported whatever posing() says, an awake one only when it is None.
    if (!_body->isAwake() || PhysicsWorld::current().posing() == PhysicsWorld::Posing::None) _body->Teleport();
}

/// Wakes the body, unless the push would do nothing.
bool RigidBody::TakesPush(Vec3 push) {
    // A NaN that got into a velocity would stay through every later sum.
    if (_isKinematic || push == Vec3() || !IsFinite(push)) return false;
    // Without a body the push still counts, so a velocity set before activation is kept.
    if (_body) _body->Wake();
    return true;
}

}  // namespace engine
