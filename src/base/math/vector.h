#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/math/scalar.h"

// Space is left-handed: x right, y up, z forward. Angles are degrees.
// A vector starts as zero, a rotation or matrix as the identity.

namespace base {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampMagnitude(Vec2 vector, float maxLength);
Vec3 ClampMagnitude(Vec3 vector, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = UNLIMITED);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
float Angle(Vec3 from, Vec3 to);
/// `Angle`, negative when the turn about `axis` is anticlockwise.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The vector with its height dropped.
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies between 0 and 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose z axis is `forward`. The identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Takes the short way round; `t` is held between 0 and 1.
Quat Slerp(Quat from, Quat to, float t);
/// Like `Slerp`, but cheaper and not at an even speed.
Quat Lerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat from, Quat to);

/// Scales, then rotates, then moves.
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

}  // namespace base
