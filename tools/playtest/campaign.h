#pragma once

namespace playtest {

class Session;

/// Whether a started piggy bank waits for taps, which it takes anywhere on the screen.
bool CanBreakTheBank();

/// Answers whatever is on the screen until there is nothing left to do but play, with the ways on that cost nothing.
/// Throws when that takes longer than a player would try.
void ClearTheWay(Session& session);

/// Plays on from any state until `levels` more are won and the menu is back, as a new player would who watches no
/// rewarded video. Prints the attempts that each level took. Throws when the player is stuck.
void PlayCampaign(Session& session, int levels);

}  // namespace playtest
