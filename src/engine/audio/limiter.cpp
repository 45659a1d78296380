#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Halves the reduction in about a tenth of a second.
constexpr float RELEASE_PER_SAMPLE = 0.99985f;

}  // namespace

// The gain applied to the oldest sample of the window is the mean of the minima of the gain needed over the last
// WINDOW_SAMPLES windows, and each of those windows holds that sample. So the output never exceeds the ceiling, and the
// gain moves in straight ramps, without steps.
Limiter::Limiter() {
    _needed.fill(1);
    _held.fill(1);
}

void Limiter::Process(std::span<float> samples) {
    for (float& sample : samples) {
        _peak = std::max({std::abs(sample), _peak * RELEASE_PER_SAMPLE, CEILING});
        _needed[_next] = CEILING / _peak;
        const float lowest = std::ranges::min(_needed);
        _heldSum += lowest - _held[_next];
        _held[_next] = lowest;

        _delayed[_next] = sample;
        _next = (_next + 1) % WINDOW_SAMPLES;
        sample = _delayed[_next] * std::min(static_cast<float>(_heldSum / WINDOW_SAMPLES), 1.0f);
    }
}

}  // namespace engine
