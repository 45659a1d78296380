#pragma once

#include <string>

namespace test {

/// How a command run through the shell ended.
struct Outcome {
    int status = 0;      ///< The exit status, or 128 + the signal that ended it, as the shell gives it.
    std::string output;  ///< Standard output, and standard error where the command sends it there.
};

/// Runs `command` with `sh -c` and waits for it.
Outcome RunShell(const std::string& command);

}  // namespace test
