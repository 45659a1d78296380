#pragma once

#include "engine/scene/component.h"

/// Swings its object between 0 and `len` degrees about its vertical axis.
class PingPongRotation : public engine::Component {
public:
    static void Describe(base::TypeBuilder<PingPongRotation>& type);

    float len = 0;
    float speed = 50;  ///< Degrees a second.

private:
    void Tick() override;
};
