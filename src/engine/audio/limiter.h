#pragma once

#include <array>
#include <span>

namespace engine {

/// Keeps the mix within full scale. It looks a little ahead, so that the gain comes down smoothly before a loud
/// moment rather than flattening its first waves, and lets the gain come back slowly. What it hears comes out
/// `WINDOW_SAMPLES - 1` samples later.
class Limiter {
public:
    static constexpr float CEILING = 0.95f;
    /// About 2 ms: the time that the gain takes to come down.
    static constexpr int WINDOW_SAMPLES = 88;

    Limiter();

    void Process(std::span<float> samples);

private:
    // Rings over the latest samples: the gain that each needs, the sample itself, and the least gain needed in the
    // window that ended with it. The mean of the last is the gain applied.
    std::array<float, WINDOW_SAMPLES> _needed{};
    std::array<float, WINDOW_SAMPLES> _delayed{};
    std::array<float, WINDOW_SAMPLES> _held{};
    double _heldSum = WINDOW_SAMPLES;
    int _next = 0;
    float _peak = CEILING;
};

}  // namespace engine
