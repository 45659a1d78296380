/*
 * Runs a command through a pipe, gathers its output until the pipe closes, and only then asks for
 * its status.
 */
#include "support/shell.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include <sys/wait.h>

namespace test {

Outcome RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run: " + command);
    Outcome outcome;
    for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), pipe);) outcome.output += line.data();
    const int status = pclose(pipe);
    // A command that exits with 3 gives 3; one ended by signal 9 gives 137.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

}  // namespace test
