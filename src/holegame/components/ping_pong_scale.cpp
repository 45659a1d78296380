/*
 * Adds up frame time in `timer` and turns it into one scale for all three axes.
 */
#include "holegame/components/ping_pong_scale.h"

#include "base/reflection/type_builder.h"
#include "engine/scene/time.h"

void PingPongScale::Describe(base::TypeBuilder<PingPongScale>& type) {
    type.Field("duration", &PingPongScale::duration).Field("minScale", &PingPongScale::minScale);
    type.Field("maxScale", &PingPongScale::maxScale);
}

void PingPongScale::Tick() {
    timer += engine::Time::deltaTime();
    // With the default fields and `timer` at 3, 1.5 folds to 0.5 and gives 5.5. A `duration` of 0
    // holds `minScale` rather than dividing by it.
    object().setLocalScale(
        base::Vec3(base::Lerp(minScale, maxScale, duration > 0 ? base::PingPong(timer / duration, 1) : 0)));
}
