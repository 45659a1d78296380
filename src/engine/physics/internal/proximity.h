#pragma once

#include <optional>

#include "engine/physics/internal/shape.h"

namespace engine {

/// A convex shape somewhere in the world, with which another is measured.
struct Probe {
    const btConvexShape& shape;
    btTransform pose;

    Volume volume() const;
};

struct Proximity {
    float distance = 0;  ///< Negative for an overlap.
    btVector3 point;     ///< On the target.
    btVector3 normal;    ///< Out of the target.
};

/// The gap between a probe and a target at `pose`; nothing when it is wider than `range`.
std::optional<Proximity> Measure(const Probe& probe, const Shape& target, const btTransform& pose, float range);

/// Where a probe that travels along a unit `direction` first touches the target. `distance` is the way to there, and
/// negative when they overlap from the start.
std::optional<Proximity> Sweep(const Probe& probe, const btVector3& direction, float maxDistance, const Shape& target,
                               const btTransform& pose);

}  // namespace engine
