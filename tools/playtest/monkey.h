#pragma once

namespace playtest {

class Session;

/// Taps, mostly on live buttons and some twice, drags, pauses and moves the clock at random, while the stand-ins fail
/// at random. Throws when a balance turns negative or is no number.
void PlayAtRandom(Session& session, double seconds);

}  // namespace playtest
