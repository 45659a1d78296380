#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

/// Turns the mix down at once when it would clip, and lets it come back slowly.
class Limiter {
public:
    static constexpr float CEILING = 0.95f;

    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            _peak = std::max({std::abs(sample), _peak * RELEASE_PER_SAMPLE, CEILING});
            sample *= CEILING / _peak;
        }
    }

private:
    /// Halves the reduction in about a tenth of a second.
    static constexpr float RELEASE_PER_SAMPLE = 0.99985f;

    float _peak = CEILING;
};

}  // namespace engine
