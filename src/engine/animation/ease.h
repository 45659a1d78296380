#pragma once

namespace engine {

/// How an animated value travels from one key to the next.
enum class Ease {
    Linear,
    Smooth,      ///< Starts and ends slowly.
    In,          ///< Starts slowly.
    Out,         ///< Ends slowly.
    Overshoot,   ///< Goes a little too far and comes back.
    Anticipate,  ///< Backs off a little before it goes.
    Elastic,     ///< Swings about its end.
    Bounce,      ///< Drops onto its end like a ball.
    Step,        ///< Waits, then jumps.
};

/// The share of the way that is covered after the share `t` of the time. Both run from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace engine
