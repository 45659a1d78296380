/*
 * Vector and quaternion math on top of glm, in degrees. Directions pass through `Normalized`,
 * which gives zero for vectors too short to point anywhere, and the rotation builders test for
 * that zero and fall back to the identity or to another construction. Interpolations hold `t`
 * between 0 and 1.
 */
#include "base/math/vector.h"

namespace base {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

// Crossing with an axis nearly parallel to `unit` would give almost nothing to normalize, so x
// replaces y for steep vectors.
Vec3 AnyPerpendicular(Vec3 unit) { return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? UP : RIGHT, unit)); }

}  // namespace

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }

Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Vec2 ClampMagnitude(Vec2 vector, float maxLength) { return Shortened(vector, maxLength); }

Vec3 ClampMagnitude(Vec3 vector, float maxLength) { return Shortened(vector, maxLength); }

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // The test for zero matters when `maxDistance` is negative, where the division below would
    // otherwise be by zero.
    if (distance <= maxDistance || distance == 0) return target;
    return current + (target - current) * (maxDistance / distance);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    constexpr float SHORTEST_TIME = 1e-4f;
    smoothTime = std::max(smoothTime, SHORTEST_TIME);

    // The closed form of x'' = -2w x' - w^2 x, with x measured from a target no further away than maxSpeed allows.
    const float frequency = 2 / smoothTime;
    // The exact decay over the step, so while the target stays put and the speed limit does not
    // bite, two half steps land where one whole step does.
    const float decay = std::exp(-frequency * deltaTime);
    // An unlimited speed makes this limit infinite and leaves the offset whole.
    const Vec3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + frequency * offset) * deltaTime;
    const Vec3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - frequency * drift) * decay;

    // A positive product means that `next` lies beyond the target as seen from `current`; it then
    // stops there, at rest.
    if (glm::dot(target - current, next - target) <= 0) return next;
    velocity = Vec3(0);
    return target;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 direction = Normalized(from);
    if (direction == Vec3(0) || Normalized(to) == Vec3(0)) return Lerp(from, to, t);
    // Applies part of the full turn to the unit direction, then scales it to the blended length.
    return Slerp(Quat(), FromToRotation(from, to), t) * direction * Lerp(glm::length(from), glm::length(to), t);
}

float Angle(Vec3 from, Vec3 to) {
    if (from == Vec3(0) || to == Vec3(0)) return 0;
    // Unlike an arccosine, this stays accurate near 0 and 180 degrees and needs no unit vectors.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RAD_TO_DEG;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // From `FORWARD` to `RIGHT` about `UP`, the cross product is +y and the angle +90.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double GIMBAL_LOCK = 1e-4;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2].x, m[2].z);
    // Undoes `FromEuler`: the z column is (sin y cos x, -sin x, cos y cos x), and `level` is the
    // size of cos x. As that is never negative, x comes out between -90 and 90 before wrapping, so
    // (120, 0, 0) returns as the equal rotation (60, 180, 180).
    glm::dvec3 radians(std::atan2(-m[2].y, level), 0, 0);
    if (level > GIMBAL_LOCK) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, the y and z turns share an axis and cannot be told apart,
        // so z stays 0 and y takes the whole turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }

    // Rounding must not turn "no angle" into 359.9999.
    constexpr float NOISE = 1e-4f;
    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = std::abs(degrees[axis]) < NOISE ? 0 : Repeat(degrees[axis], 360);
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // With `up` along `forward` the roll is undetermined, so the direct turn from z is used.
    if (right == Vec3(0)) return FromToRotation(FORWARD, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(from, to));
    // The axis vanishes when the directions are parallel. Opposite ones then need a half turn
    // about some perpendicular; equal or zero ones need none.
    if (axis != Vec3(0)) return AngleAxis(Angle(from, to), axis);
    return glm::dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Quat();
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign picks the nearer one
    // and so the short way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // The vector part and w hold the sine and cosine of half the angle. Dropping the sign of w
    // keeps the result at 180 or below.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the rotated axes, rather than the rows, makes the scale apply before the rotation.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace base
