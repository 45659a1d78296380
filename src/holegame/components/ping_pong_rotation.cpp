/*
 * Derives the angle from game time alone, so objects with equal `len` and `speed` swing in step.
 */
#include "holegame/components/ping_pong_rotation.h"

#include "base/reflection/type_builder.h"
#include "engine/scene/time.h"

void PingPongRotation::Describe(base::TypeBuilder<PingPongRotation>& type) {
    type.Field("len", &PingPongRotation::len).Field("speed", &PingPongRotation::speed);
}

void PingPongRotation::Tick() {
    // Any x or z tilt is overwritten with 0.
    object().setLocalEulerAngles({0, base::PingPong(engine::Time::time() * speed, len), 0});
}
