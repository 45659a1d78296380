#pragma once

namespace playtest {

class Session;

/// Taps, mostly on live buttons (those tapped less, more often) and some twice or in a flurry, types into fields, taps
/// chests in the world, scrolls, drags, pauses and moves the clock at random, while the stand-ins, the rewards and
/// cross-promotion servers among them, fail, hang and answer garbage at random. It draws the screen every few seconds,
/// and every few minutes it finds the way back to play with the pointer. Throws when a balance turns negative or is no
/// number, or when there is no way back; prints the places that it reached.
void PlayAtRandom(Session& session, double seconds);

}  // namespace playtest
