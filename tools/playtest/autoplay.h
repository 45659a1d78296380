#pragma once

#include <limits>

namespace playtest {

class Session;

constexpr int ALL_OBJECTS = std::numeric_limits<int>::max();

struct RoundScore {
    int swallowed = 0;
    int total = 0;
    float seconds = 0;  ///< Of play, on game time.
};

/// Starts a round, or goes on with the one that runs, and steers with the pointer until it ends, `count` objects have
/// been swallowed or `limit` seconds of play have passed. Throws when no round can be started. How quickly the player
/// looks and how long they keep at one object vary with the seed of the random numbers, so that runs with different
/// seeds are different players.
RoundScore Autoplay(Session& session, int count = ALL_OBJECTS, double limit = std::numeric_limits<double>::infinity());

}  // namespace playtest
