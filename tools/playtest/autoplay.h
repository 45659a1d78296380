#pragma once

#include <limits>

namespace playtest {

class Session;

constexpr int ALL_OBJECTS = std::numeric_limits<int>::max();

struct RoundScore {
    int swallowed = 0;
    int total = 0;
};

/// Starts a round, or goes on with the one that runs, and steers with the pointer until it ends, `count` objects have
/// been swallowed or `seconds` of play have passed. Throws when no round can be started.
RoundScore Autoplay(Session& session, int count = ALL_OBJECTS,
                    double seconds = std::numeric_limits<double>::infinity());

}  // namespace playtest
