/*
 * Moves a capsule in short strides and pushes it out of what it overlaps after each one. Sliding
 * comes from this: a push undoes only the part of the motion that leads into a surface. The work
 * is done on a probe, and the object itself moves once, at the end.
 */
#include "engine/physics/character_controller.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

/// Pushes the probe out of every solid collider that `self` collides with.
void StepOut(Probe& probe, const ColliderProxy& self) {
    // In a corner, leaving one wall leads into the other.
    constexpr int MAX_ROUNDS = 4;
    constexpr float TOLERATED_OVERLAP = 1e-4f;
    PhysicsWorld& world = PhysicsWorld::current();
    bool wasPushed = true;
    // The exchange clears the flag, so a round without a push is the last. Each round asks for the
    // probe's volume again, since pushes have moved it.
    for (int round = 0; round < MAX_ROUNDS && std::exchange(wasPushed, false); ++round) {
        world.tree().ForEachIn(probe.volume(), [&](const ColliderProxy& other) {
            if (other.isTrigger() || !world.Collide(self.layer(), other.layer())) return;
            if (other.collider().object().IsChildOf(self.collider().object())) return;
            const std::optional<Proximity> gap = other.DistanceTo(probe, 0);
            if (!gap || gap->distance > -TOLERATED_OVERLAP) return;
            // The distance is negative in an overlap: at -0.1 with the normal pointing up, the
            // probe rises by 0.1.
            probe.pose.getOrigin() -= gap->normal * gap->distance;
            wasPushed = true;
        });
    }
}

}  // namespace

void CharacterController::Describe(base::TypeBuilder<CharacterController>& type) {
    type.Base<Collider>().Field("radius", &CharacterController::_radius).Field("height", &CharacterController::_height);
}

void CharacterController::Move(base::Vec3 motion) {
    PhysicsWorld::current().Sync();
    const ColliderProxy* self = SyncedProxy();
    if (!self || !self->shape().convex() || !IsFinite(motion)) return;

    // No stride is long enough to take the capsule's middle into a wall, so it always leaves by the side it came from.
    constexpr int MAX_STRIDES = 1000;
    // With a radius of 0.5 the stride is 0.25, so a motion of 1.1 takes 5 strides of 0.22, and one
    // beyond 250 is cut short.
    const float stride = self->shape().radius() / 2;
    motion = base::ClampMagnitude(motion, stride * MAX_STRIDES);
    // At least one stride, so that a zero motion still frees the capsule from an overlap.
    const int strides = std::max(base::CeilToInt(glm::length(motion) / stride), 1);
    Probe probe{*self->shape().convex(), self->pose()};
    for (int index = 0; index < strides; ++index) {
        probe.pose.getOrigin() += ToBullet(motion / static_cast<float>(strides));
        StepOut(probe, *self);
    }

    const base::Vec3 moved = FromBullet(probe.pose.getOrigin() - self->pose().getOrigin());
    object().setPosition(object().position() + moved);
    _velocity = Time::deltaTime() > 0 ? moved / Time::deltaTime() : base::Vec3();
    _lastMoveFrame = Time::frameCount();
}

base::Vec3 CharacterController::velocity() const {
    // After a move in frame 10, frames 10 and 11 report its velocity and frame 12 reports zero.
    return Time::frameCount() - _lastMoveFrame <= 1 ? _velocity : base::Vec3();
}

void CharacterController::BuildShape(Shape& shape, base::Vec3 scale) const {
    shape.MakeCapsule(_radius, _height, /*axis=*/1, scale);
}

}  // namespace engine
