#include <array>
#include <cstdio>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/paths.h"

namespace {

struct Outcome {
    int status = 0;
    std::string output;
};

Outcome RunProgram(std::string_view program, std::string_view arguments) {
    const std::string command = fmt::format("'{}' {} 2>&1", (test::BuildFolder() / program).string(), arguments);
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome;
    for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), pipe);) outcome.output += line.data();
    outcome.status = WEXITSTATUS(pclose(pipe));
    return outcome;
}

TEST(CommandLine, GivesTheVersionAndRefusesAMissingSandboxFile) {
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
    EXPECT_GT(std::filesystem::file_size(picture), 10'000);
}

}  // namespace
