#pragma once

#include <string>
#include <vector>

namespace playtest {

/// What a player would take for a fault of the layout on the screen now, one line each: text that spills out of its
/// box or off the screen, text that lies on other text of the same screen, and text or buttons under the banner.
std::vector<std::string> FindLayoutFaults();

}  // namespace playtest
