#pragma once

#include <string_view>

namespace playtest {

/// Shows a preset of the rewards message box with a sample text, as its caller would: for presets that no screen in
/// the game shows yet, and for those that no caller shows at all.
void ShowRewardsMessage(std::string_view preset);

}  // namespace playtest
