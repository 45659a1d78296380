/*
 * Smooths the frame rate on every tick but copies it to the displayed number only at intervals, so
 * that the digits stay readable.
 */
#include "service_layer/ads/fps_counter.h"

#include "base/text/number_text.h"
#include "engine/scene/time.h"
#include "service_layer/ads/tester_button.h"

namespace Stavin::Jaxvale {
namespace {

constexpr float SMOOTHING = 0.9f;
constexpr float REFRESH_SECONDS = 0.4f;
/// A frame shorter than this, such as the first, says nothing about the rate.
constexpr float SHORTEST_FRAME_SECONDS = 1e-6f;

}  // namespace

void FPSCounter::Tick() {
    if (const float frameSeconds = engine::Time::unscaledDeltaTime(); frameSeconds >= SHORTEST_FRAME_SECONDS) {
        // A moving average: from 60, one frame of 0.05 seconds (20 per second) gives 54 + 2 = 56.
        _averageFps = SMOOTHING * _averageFps + (1 - SMOOTHING) / frameSeconds;
    }
    if (_timeSinceUpdate < REFRESH_SECONDS) {
        _timeSinceUpdate += engine::Time::deltaTime();
    } else {
        _fps = static_cast<int>(base::RoundHalfToEven(_averageFps));
        _timeSinceUpdate = 0;
    }
}

void FPSCounter::OnImmediateGui() { TesterButton(std::to_string(_fps), _position); }

}  // namespace Stavin::Jaxvale
