#pragma once

namespace playtest {

class Session;

/// Taps, drags, pauses and moves the clock at random, while the ads come and go. Throws when a balance turns negative.
void PlayAtRandom(Session& session, double seconds);

}  // namespace playtest
