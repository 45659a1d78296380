/*
 * Treats a row of scene objects as a line of straight segments, addressed by the distance from its
 * first point. Animations turn progress into a distance, and the distance into a position and a
 * direction. The trip to the path and the trip along it are separate animations, which the
 * combined call chains through a callback.
 */
#include "framework/tween/simple_vector_path.h"

#include "base/reflection/type_builder.h"
#include "framework/tween/simple_animation.h"

namespace QAL {

using base::Ref;
using base::Vec3;
using engine::SceneObject;

void SimpleVectorPath::Describe(base::TypeBuilder<SimpleVectorPath>& type) {
    type.Field("points", &SimpleVectorPath::points);
}

float SimpleVectorPath::totalLength() const {
    if (!_pathLength) {
        float length = 0;
        for (size_t i = 1; i < points.size(); ++i)
            length += glm::distance(points[i - 1]->position(), points[i]->position());
        _pathLength = length;
    }
    return *_pathLength;
}

SimpleVectorPath::PositionAndDirection SimpleVectorPath::GetPositionAndDirection(float distance) const {
    ExpectTwoPoints();
    distance = base::Clamp(distance, 0, totalLength());

    float covered = 0;
    Vec3 direction;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 start = points[i - 1]->position();
        const Vec3 segment = points[i]->position() - start;
        direction = base::Normalized(segment);
        // With segments of length 3 and 4, a distance of 5 fails the first test (5 > 3), passes
        // the second (5 <= 7), and lands 2 into the second segment.
        if (distance <= covered + glm::length(segment)) return {start + direction * (distance - covered), direction};
        covered += glm::length(segment);
    }
    // Reached when rounding, or points that moved closer after the length was cached, put the
    // distance beyond the last segment.
    return {points.back()->position(), direction};
}

void SimpleVectorPath::AnimateObjectToPath(Ref<SceneObject> obj, float speed, base::Action<> callback, float delay) {
    ExpectTwoPoints();
    const Vec3 start = obj->position();
    const Ref<SceneObject> first = points.front();
    obj->LookAt(first->position());
    // The first point's position is read at each step, so the object still arrives if that point
    // moves. The duration stays as computed at the call.
    const auto move = [=](float progress) {
        if (obj && first) obj->setPosition(base::Lerp(start, first->position(), progress));
    };
    SimpleAnimation::AnimateLinear(glm::distance(start, first->position()) / speed, delay, move, std::move(callback));
}

void SimpleVectorPath::AnimateObjectAlongPath(Ref<SceneObject> obj, float speed, base::Action<> callback, float delay) {
    const auto move = base::WhileAlive(this, [this, obj](float progress) {
        if (!obj) return;
        const auto [position, direction] = GetPositionAndDirection(totalLength() * progress);
        obj->setPosition(position);
        obj->LookAt(position + direction);
    });
    SimpleAnimation::AnimateLinear(totalLength() / speed, delay, move, std::move(callback));
}

void SimpleVectorPath::AnimateObjectToAndAlongPath(Ref<SceneObject> obj, float speed, base::Action<> callback,
                                                   float delay) {
    // Holds the path by reference and the callback by value, so the callback still runs if the
    // path is destroyed during the first leg. No delay is passed on, as it was already spent
    // before that leg.
    const auto walkOn = [path = Ref(this), obj, speed, callback = std::move(callback)] {
        if (path) return path->AnimateObjectAlongPath(obj, speed, callback);
        if (callback) callback();
    };
    AnimateObjectToPath(obj, speed, walkOn, delay);
}

void SimpleVectorPath::ExpectTwoPoints() const {
    if (points.size() < 2) throw base::Error("{} needs two points or more", DebugName());
}

}  // namespace QAL
