#pragma once

namespace playtest {

class Session;

/// Plays on from any state until `levels` more are won and the menu is back, as a new player would who watches no
/// rewarded video. Prints the attempts that each level took. Throws when the player is stuck.
void PlayCampaign(Session& session, int levels);

}  // namespace playtest
