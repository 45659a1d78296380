#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/internal/shape.h"

// Bodies meet level ground and the rim through contacts that are worked out afresh in each step from the corners and
// edges of their cores. Bullet's general method finds one point a step, and too roughly for a small body on a large
// floor: it would wobble on waking, and a ball would creep away.

namespace engine {

/// Gaps up to this wide count as contacts.
constexpr float SKIN = 0.02f;

/// One convex piece of a body.
struct Piece {
    const Shape* shape = nullptr;
    btTransform pose;

    /// From the shape's core to the world.
    btTransform coreToWorld() const {
        return btTransform(pose.getBasis().scaled(shape->coreScale()), pose.getOrigin());
    }
};

struct GroundContact {
    btVector3 point;     ///< On the body.
    btVector3 normal;    ///< Out of the ground.
    float distance = 0;  ///< Negative for an overlap.
    int feature = 0;     ///< Names the corner or edge from one step to the next.
};

/// The height of a box's top, if that is level and lies below all of a circle about `center`.
std::optional<float> LevelTopBelow(const Piece& ground, const btVector3& center, float radius);

/// Replaces `contacts` by those with level ground. `travel` is how far any point of the body can move in this step.
void TouchLevelGround(std::span<const Piece> pieces, float height, float travel, std::vector<GroundContact>& contacts);

}  // namespace engine
