#pragma once

#include <string_view>

// A booster makes one attempt easier. Its first use is free, and each later one costs a rewarded video.

/// Saved, and shared by all screens that offer boosters.
bool HasReceivedFreeBoost(std::string_view boostId);
void SetHasReceivedFreeBoost(std::string_view boostId, bool received);

/// Puts "magnet", "income" or "hole" into effect. Any other id does nothing.
void StartHoleBoost(std::string_view boostId);
