/*
 * Runs the built programs through the shell and judges them by exit status and printed text alone.
 * The cases go from plain command-line answers and script errors to starts with damaged, read-only
 * or malformed input. They share no state: those that need files make a temporary folder, write
 * the input there and pass its paths as arguments. RunProgram builds the command line, and the
 * prefix it accepts lets a case add a time limit, an environment variable or another user.
 */
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "support/paths.h"
#include "support/shell.h"

namespace {

using test::Outcome;

/// `prefix` goes before the program, as an environment or a command that runs it.
Outcome RunProgram(std::string_view program, std::string_view arguments, std::string_view prefix = "") {
    // The prefix stays unquoted so that the shell can read assignments and commands in it, and the
    // arguments are split by the shell too, so a caller quotes what must stay whole. Standard
    // error joins standard output, which lets one string be searched for messages from either.
    const std::string command =
        fmt::format("{} '{}' {} 2>&1", prefix, (test::BuildFolder() / program).string(), arguments);
    return test::RunShell(command);
}

TEST(CommandLine, GivesTheVersionAndRefusesAMissingSandboxFile) {
    // This compares the whole output, so a single extra line, even a warning on standard error,
    // fails it.
    EXPECT_EQ(RunProgram("yumora", "--version").output, "1.1.0\n");
    const Outcome refused = RunProgram("yumora", "--sandbox no-such-file.yaml");
    EXPECT_NE(refused.status, 0);
    EXPECT_THAT(refused.output, testing::HasSubstr("no-such-file.yaml"));
}

TEST(Playtest, FailsWithTheLineOfTheScript) {
    const test::TempFolder folder;
    for (const auto& [line, message] :
         {std::pair{"dance", "there is no command 'dance'"}, std::pair{"wait", "expected: wait SECONDS"},
          std::pair{"tap Nothing", "There is no"}, std::pair{"expect \"Nothing\"", "no visible label"},
          std::pair{"wait -1", "expected a number of seconds"}}) {
        // Four lines come before the bad one: the comment, two commands and a blank. The expected
        // "script:5" thus holds only if comments and blank lines are counted too.
        const auto script = folder.Write("script", fmt::format("# A comment\npause\nresume\n\n{}\n", line));
        const Outcome outcome = RunProgram("yumora-playtest", script.string());
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, testing::HasSubstr(fmt::format("script:5: {}", message)));
    }
}

TEST(Playtest, ListsLabelsAndTakesScreenshots) {
    const test::TempFolder folder;
    const auto picture = folder.path() / "shot.png";
    const auto script =
        folder.Write("script", fmt::format("until \"PRIVACY\" 5\nlabels\nscreenshot \"{}\"\n", picture.string()));
    EXPECT_THAT(RunProgram("yumora-playtest", script.string()).output, testing::HasSubstr("Accept/Text: ACCEPT"));
    // A picture that was never written also fails here, because file_size throws when the file
    // does not exist.
    EXPECT_GT(std::filesystem::file_size(picture), 10'000);
}

/// A start that goes wrong must end, or go on, with a message: no crash (a status above 128) and no hang.
constexpr std::string_view BOUNDED = "timeout --kill-after=10 120";

TEST(BadStart, ADamagedPreferencesFileIsSetAsideAndTheGameStartsAfresh) {
    const test::TempFolder folder;
    // A real SQLite file has a zero byte after "SQLite format 3"; this one has a space, so it only
    // looks like a database at first.
    folder.Write("data/preferences.db", "SQLite format 3 but nothing after it");
    const std::string data = fmt::format("--data-dir '{}'", (folder.path() / "data").string());
    const auto script = folder.Write("script", "until \"PRIVACY\" 10\n");

    const Outcome played = RunProgram("yumora-playtest", data + " " + script.string(), BOUNDED);
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_THAT(played.output, testing::HasSubstr("The saved data is damaged"));

    // The real program, in a window that nobody sees, asked to quit after a while as the desktop would.
    folder.Write("data/preferences.db", "damaged again");
    // With --preserve-status the result is the program's own and not 124, so a 0 after the TERM at
    // 8 seconds means that it quit in order. One that ignores the signal is killed 10 seconds
    // later and gives a status other than 0.
    const Outcome windowed =
        RunProgram("yumora", data, "SDL_VIDEODRIVER=offscreen timeout --preserve-status --kill-after=10 8");
    EXPECT_EQ(windowed.status, 0) << windowed.output;
    EXPECT_THAT(windowed.output, testing::HasSubstr("The saved data is damaged"));
}

TEST(BadStart, AReadOnlyDataFolderIsPlayedWithoutSaving) {
    const test::TempFolder folder;
    const auto data = folder.path() / "data";
    std::filesystem::create_directories(data);
    // This replaces the mode, leaving read and search but no write. The owner's bits bind an
    // ordinary user who runs the test, the others' bits bind nobody.
    std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // Added to the present mode, not put in its place: the owner must still be able to write the
    // script below, and nobody must be able to pass through to the data folder.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    const auto script = folder.Write("script", "until \"PRIVACY\" 10\ntap Accept\nwait 5\n");
    std::filesystem::permissions(script, std::filesystem::perms::others_read, std::filesystem::perm_options::add);
    // Permissions do not bind the superuser, so it plays as nobody, who must be able to read the game's assets.
    const std::string asNobody = "setpriv --reuid=nobody --regid=nogroup --clear-groups";
    const std::string assets = (test::SourceFolder() / "assets/config/layers.yaml").string();
    // An ordinary user never gets to the probe, since the check of the user comes first. For root,
    // a setpriv that fails skips the test just as an unreadable file does.
    if (geteuid() == 0 && std::system(fmt::format("{} test -r '{}'", asNobody, assets).c_str()) != 0) {
        GTEST_SKIP() << "run as root from a folder that nobody can read: " << assets;
    }
    const std::string prefix = fmt::format("{} {}", BOUNDED, geteuid() == 0 ? asNobody : "");

    const Outcome outcome =
        RunProgram("yumora-playtest", fmt::format("--data-dir '{}' {}", data.string(), script.string()), prefix);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::HasSubstr(data.string()));
    // The message alone would not prove that nothing was saved, so the folder itself is checked.
    EXPECT_TRUE(std::filesystem::is_empty(data));
}

TEST(BadStart, ABrokenSandboxFileIsNamedWithItsLine) {
    const test::TempFolder folder;
    for (const auto& [content, message] :
         {std::pair{"ads:\n  fill: [true\n", "sandbox.yaml:3: did not find expected ',' or ']'"},
          std::pair{"ads:\n  fill: maybe\n", "sandbox.yaml:2"},
          std::pair{"consent: accept\nnoSuchService: {}\n", "sandbox.yaml:2"},
          std::pair{"remote: 7\n", "sandbox.yaml:1"}}) {
        const auto sandbox = folder.Write("sandbox.yaml", content);
        for (const std::string_view program : {"yumora-playtest", "yumora"}) {
            // A folder of its own: the player's, or another test's, may belong to a game that runs already.
            const std::string arguments =
                fmt::format("--data-dir '{}' --sandbox '{}' {}", (folder.path() / "data").string(), sandbox.string(),
                            program == "yumora" ? "" : folder.Write("script", "wait 1\n").string());
            const Outcome outcome =
                RunProgram(program, arguments, fmt::format("SDL_VIDEODRIVER=offscreen {}", BOUNDED));
            // Exactly 1 is asked for, since a crash or a timeout would give another status that is
            // not 0 either.
            EXPECT_EQ(outcome.status, 1) << content << outcome.output;
            EXPECT_THAT(outcome.output, testing::HasSubstr(message)) << content;
        }
    }
}

}  // namespace
