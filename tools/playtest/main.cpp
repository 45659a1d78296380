/*
 * Plays a script of commands against the game and turns the outcome into the exit code. main reads
 * the options, opens the script, sets the random seed and the clock, then hands over to RunScript,
 * which starts a session and feeds it one line at a time. The first exception ends the run, and no
 * later line is played.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "base/date_time.h"
#include "base/log.h"
#include "base/random.h"
#include "device/scratch_folder.h"
#include "playtest/commands.h"
#include "playtest/session.h"

namespace {

/// Runs the script, and gives false after naming the line that failed.
bool RunScript(const app::ApplicationOptions& options, std::istream& script, std::string_view scriptName) {
    int lineNumber = 0;
    try {
        playtest::Session session(options);
        for (std::string line; std::getline(script, line);) {
            ++lineNumber;
            playtest::RunLine(session, line);
        }
        // Inside the try, so that an exception during the shutdown fails the run too; it is logged
        // with the number of the last line read.
        session.Quit();
        return true;
    } catch (const std::exception& error) {
        // Line 0 is the start of the game, before the script.
        lineNumber > 0 ? base::LogError("{}:{}: {}", scriptName, lineNumber, error.what())
                       : base::LogError("The game could not start: {}", error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    app::ApplicationOptions options;
    std::string scriptName;
    uint64_t seed = 1;
    std::array<int, 2> size{};

    CLI::App commandLine("Plays Yumora by a script, without a window, as fast as it can.", "yumora-playtest");
    commandLine.add_option("--data-dir", options.dataFolder, "Saved data (default: a new folder, removed afterwards)")
        ->option_text("DIR");
    commandLine.add_option("--sandbox", options.sandboxFile, "YAML that overrides how the stand-in services behave")
        ->option_text("FILE")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--seed", seed, "Seed of the random numbers")->option_text("N");
    // The delimiter splits 540x960 into 540 and 960; without the option both numbers stay 0.
    commandLine.add_option("--size", size, "Size of the screen (default: 540x960)")->delimiter('x')->option_text("WxH");
    commandLine.add_flag("--debug", options.isDebug, "Debug mode: the developers' cheats, and the services' tracing");
    commandLine.add_option("SCRIPT", scriptName, "A file of commands, or - for standard input")->required();
    commandLine.footer(playtest::DescribeCommands());
    // Returns from main at once on --help or a bad argument, before a folder is made.
    CLI11_PARSE(commandLine, argc, argv);

    std::ifstream file;
    // A stream that was never opened still tests true, so "-" passes the check below, while a
    // failed open does not.
    if (scriptName != "-") file.open(scriptName);
    if (!file) throw base::Error("{}: the script cannot be read", scriptName);

    // A folder of its own only where none was given: a killed run cannot remove it.
    std::optional<device::ScratchFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().path();
    options.screenSize = {size[0], size[1]};
    // The seed and the clock come before RunScript, as the session's constructor already plays a
    // frame.
    base::Random::Seed(seed);
    base::WallClock::Fix(base::DateTime::UtcNow());
    return RunScript(options, file.is_open() ? file : std::cin, scriptName) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    base::Log(base::LogLevel::Error, error.what());
    return EXIT_FAILURE;
}
