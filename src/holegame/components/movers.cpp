/*
 * Three independent movers: two work out a rotation or a scale afresh from time on each tick, and
 * the third copies its former parent's position in LateTick.
 */
#include "holegame/components/movers.h"

#include "base/reflection/type_builder.h"
#include "engine/scene/time.h"

void PingPongRotation::Describe(base::TypeBuilder<PingPongRotation>& type) {
    type.Field("len", &PingPongRotation::len).Field("speed", &PingPongRotation::speed);
}

void PingPongRotation::Tick() {
    // With `speed` 50 and `len` 90, two seconds give 100, which folds back to 80 degrees.
    object().setLocalEulerAngles({0, base::PingPong(engine::Time::time() * speed, len), 0});
}

void PingPongScale::Describe(base::TypeBuilder<PingPongScale>& type) {
    type.Field("duration", &PingPongScale::duration).Field("minScale", &PingPongScale::minScale);
    type.Field("maxScale", &PingPongScale::maxScale);
}

void PingPongScale::Tick() {
    timer += engine::Time::deltaTime();
    object().setLocalScale(
        base::Vec3(base::Lerp(minScale, maxScale, duration > 0 ? base::PingPong(timer / duration, 1) : 0)));
}

void UIWorldElementFollow::OnCreate() {
    // Parent and offset have to be read before SetParent(nullptr), which ends the link that they
    // come from.
    originalParent = object().parent();
    originalOffset = object().localPosition();
    object().SetParent(nullptr);
}

void UIWorldElementFollow::LateTick() {
    if (originalParent) object().setPosition(originalParent->position() + originalOffset);
}
