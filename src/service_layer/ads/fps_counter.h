#pragma once

#include "engine/scene/component.h"

namespace Stavin::Jaxvale {

/// Shows the smoothed frame rate.
class FPSCounter : public engine::Component {
public:
    /// Fractions of the screen, from its top left corner.
    void SetPosition(float x, float y) { _position = {x, y}; }
    int fps() const { return _fps; }

private:
    void Tick() override;
    void OnImmediateGui() override;

    base::Vec2 _position;
    float _averageFps = 1;
    float _timeSinceUpdate = 0;
    int _fps = 0;
};

}  // namespace Stavin::Jaxvale
