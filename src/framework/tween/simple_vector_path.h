#pragma once

#include "engine/scene/component.h"

namespace QAL {

/// A line through two or more objects, and ways to move an object along it.
class SimpleVectorPath : public engine::Component {
public:
    static void Describe(base::TypeBuilder<SimpleVectorPath>& type);

    static constexpr float DEFAULT_SPEED = 5;

    struct PositionAndDirection {
        base::Vec3 position;
        base::Vec3 direction;
    };

    /// Measured once: moving the points later does not change it.
    float totalLength() const;
    /// `distance` is held within the path.
    PositionAndDirection GetPositionAndDirection(float distance) const;
    base::Vec3 GetPosition(float distance) const { return GetPositionAndDirection(distance).position; }

    // Once the object or the path is gone these move nothing, but still call back.

    void AnimateObjectToPath(base::Ref<engine::SceneObject> obj, float speed = DEFAULT_SPEED,
                             base::Action<> callback = nullptr, float delay = 0);
    void AnimateObjectAlongPath(base::Ref<engine::SceneObject> obj, float speed = DEFAULT_SPEED,
                                base::Action<> callback = nullptr, float delay = 0);
    void AnimateObjectToAndAlongPath(base::Ref<engine::SceneObject> obj, float speed = DEFAULT_SPEED,
                                     base::Action<> callback = nullptr, float delay = 0);

    std::vector<base::Ref<engine::SceneObject>> points;

private:
    void ExpectTwoPoints() const;

    mutable std::optional<float> _pathLength;
};

}  // namespace QAL
