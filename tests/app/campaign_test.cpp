#include <regex>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/paths.h"
#include "support/shell.h"

namespace {

/// The most attempts that the autoplay may need at any level: a level that takes more is a wall.
constexpr int MOST_ATTEMPTS = 4;

TEST(Campaign, TheAutoplayWinsEveryLevelWithinFourAttempts) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    // One seed takes more than three minutes there; the sanitizers see the same code in the shorter playthroughs.
    GTEST_SKIP() << "the campaign is played in the release build";
#endif
    const test::TempFolder folder;
    const auto script = folder.Write("campaign", "campaign 20\n");
    for (const int seed : {1, 4, 5, 7341}) {
        const test::Outcome outcome = test::RunShell(fmt::format(
            "'{}' --seed {} '{}' 2>&1", (test::BuildFolder() / "yumora-playtest").string(), seed, script.string()));
        ASSERT_EQ(outcome.status, 0) << "seed " << seed << ": " << outcome.output;
        const std::regex line(R"(level (\d+) attempts (\d+) )");
        int levels = 0;
        for (std::sregex_iterator it(outcome.output.begin(), outcome.output.end(), line), end; it != end; ++it) {
            ++levels;
            EXPECT_LE(std::stoi((*it)[2]), MOST_ATTEMPTS) << "level " << (*it)[1] << ", seed " << seed;
        }
        EXPECT_EQ(levels, 20) << "seed " << seed;
    }
}

}  // namespace
