#pragma once

#include "engine/scene/component.h"

/// Grows its object from `minScale` to `maxScale` in `duration` seconds, and back.
class PingPongScale : public engine::Component {
public:
    static void Describe(base::TypeBuilder<PingPongScale>& type);

    float duration = 2;
    float minScale = 1;
    float maxScale = 10;

private:
    void Tick() override;

    float timer = 0;
};
