#pragma once

#include <limits>

namespace playtest {

class Session;

constexpr int ALL_OBJECTS = std::numeric_limits<int>::max();

struct RoundScore {
    int swallowed = 0;
    int total = 0;
};

/// Starts a round, or goes on with the one that runs, and steers with the pointer until it ends or `count` objects have
/// been swallowed. Throws when no round can be started.
RoundScore Autoplay(Session& session, int count = ALL_OBJECTS);

}  // namespace playtest
