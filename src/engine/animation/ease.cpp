/*
 * Maps a share of the time to a share of the way, with one formula for each curve.
 */
#include "engine/animation/ease.h"

#include "base/math/scalar.h"

namespace engine {
namespace {

float Anticipate(float t) {
    // The curve dips to about -0.1 near t = 0.42. Overshoot runs it backwards and peaks at about
    // 1.1 near 0.58.
    constexpr float TEN_PERCENT_BACK = 1.70158f;
    return t * t * ((TEN_PERCENT_BACK + 1) * t - TEN_PERCENT_BACK);
}

float Elastic(float t) {
    // The extra quarter swing brings the cosine to 0 at t = 1, so the curve ends on 1.
    constexpr float SWINGS = 3.25f;
    constexpr float DECAY = 6;
    return 1 - std::exp(-DECAY * t) * std::cos(2 * base::PI * SWINGS * t);
}

/// A fall, and then three hops that each last half as long as the one before.
float Bounce(float t) {
    constexpr float DURATION_IN_FALLS = 2.75f;
    float time = t * DURATION_IN_FALLS;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    // At t = 0.8 the time is 2.2, which is 0.2 into the second hop: 1 - 0.2 * 0.3 = 0.94.
    for (int count = 1; count < 3 && time > hop; ++count) {
        time -= hop;
        hop /= 2;
    }
    return 1 - time * (hop - time);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Step relies on this line for its jump.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return base::SmoothStep(0, 1, t);
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Overshoot: return 1 - Anticipate(1 - t);
        case Ease::Anticipate: return Anticipate(t);
        case Ease::Elastic: return Elastic(t);
        case Ease::Bounce: return Bounce(t);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace engine
