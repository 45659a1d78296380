#pragma once

#include <string>
#include <string_view>

namespace playtest {

class Session;

/// Carries out one line of a script; blank lines and comments do nothing. Throws when the command fails.
void RunLine(Session& session, std::string_view line);

/// One line for each command, for `--help`.
std::string DescribeCommands();

}  // namespace playtest
