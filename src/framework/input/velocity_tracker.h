#pragma once

#include "engine/scene/scene_object.h"

namespace QAL {

/// Measures how fast an object moves and turns. Its owner calls `Update` once a frame.
class VelocityTracker {
public:
    /// A higher `smoothingTime` follows changes faster.
    explicit VelocityTracker(base::Ref<engine::SceneObject> transform, float smoothingTime = 5);

    /// The angle from `forward` to `v` about `axis`, in radians.
    static float AngleOffAroundAxis(base::Vec3 v, base::Vec3 forward, base::Vec3 axis, bool clockwise = false);

    void Update();
    void SaveLastTransform();
    void ResetVelocity();

    base::Vec3 smoothedVelocityDt;  ///< Units a second.
    base::Vec2 smoothedAngleDt;     ///< Pitch and yaw, in radians a second.

private:
    base::Ref<engine::SceneObject> transform;
    float smoothingTime;
    base::Vec3 lastPosition;
    base::Vec3 lastForward;
    base::Vec3 lastUp;
    base::Vec3 velocityDt;
    base::Vec2 angleDt;
};

}  // namespace QAL
