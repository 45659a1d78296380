/*
 * Derives linear and angular velocity from the change in a transform between two updates, then
 * blends both into smoothed values. Each update compares the pose with the saved one, so it
 * measures before it saves.
 */
#include "framework/input/velocity_tracker.h"

#include "engine/scene/time.h"

namespace QAL {

using base::Vec3;

VelocityTracker::VelocityTracker(base::Ref<engine::SceneObject> transform, float smoothingTime)
    : transform(transform), smoothingTime(smoothingTime) {
    SaveLastTransform();
    lastPosition -= lastForward;
}

float VelocityTracker::AngleOffAroundAxis(Vec3 v, Vec3 forward, Vec3 axis, bool clockwise) {
    // `right` and `ahead` are both perpendicular to `axis`, so any part of `v` along the axis
    // drops out. With forward +z and axis +y, `v` = +x gives π/2, or -π/2 when clockwise.
    const Vec3 right = clockwise ? glm::cross(forward, axis) : glm::cross(axis, forward);
    const Vec3 ahead = clockwise ? glm::cross(axis, right) : glm::cross(right, axis);
    return std::atan2(glm::dot(v, right), glm::dot(v, ahead));
}

void VelocityTracker::Update() {
    // A step of zero keeps the last raw velocities instead of dividing by it.
    if (const float dt = engine::Time::smoothDeltaTime(); dt > 0) {
        velocityDt = (transform->position() - lastPosition) / dt;
        angleDt = base::Vec2(AngleOffAroundAxis(lastUp, transform->up(), transform->right()),
                             AngleOffAroundAxis(lastForward, transform->forward(), transform->up())) /
                  dt;
    }
    SaveLastTransform();

    // A frame of 0.02 s at the default 5 closes 0.1 of the gap.
    const float weight = engine::Time::deltaTime() * smoothingTime;
    smoothedVelocityDt = base::Lerp(smoothedVelocityDt, velocityDt, weight);
    smoothedAngleDt = base::Lerp(smoothedAngleDt, angleDt, weight);
}

void VelocityTracker::SaveLastTransform() {
    lastPosition = transform->position();
    lastForward = transform->forward();
    lastUp = transform->up();
}

void VelocityTracker::ResetVelocity() {
    SaveLastTransform();
    velocityDt = smoothedVelocityDt = Vec3();
    angleDt = smoothedAngleDt = base::Vec2();
}

}  // namespace QAL
