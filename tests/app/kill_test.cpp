#include <csignal>
#include <random>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/json.h"
#include "device/preference_file.h"
#include "support/paths.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

/// YUMORA_KILLS sets how many; a quick few by default.
int KillCount() {
    const char* count = std::getenv("YUMORA_KILLS");
    return count ? std::stoi(count) : 10;
}

/// What the saved data says that the player owns.
struct Progress {
    int level = 0;
    double gems = 0;
    int plays = 0;
    std::map<std::string, int> skinPlays;
};

Progress ReadProgress(const std::filesystem::path& dataFolder) {
    const device::PreferenceMap saved = device::PreferenceFile(dataFolder / "preferences.db").Load();
    const auto text = [&](std::string_view key) -> std::string {
        const auto found = saved.find(key);
        if (found == saved.end()) return "";
        return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
    };
    const auto number = [&](std::string_view key) { return text(key).empty() ? 0 : std::stoi(text(key)); };
    Progress progress{.level = number("level.index"), .plays = number("stats.plays")};
    if (const std::string player = text("player.saveData"); !player.empty()) {
        progress.gems = base::Json::parse(player).at("currencies").value("gems", 0.0);
    }
    for (const auto& [key, value] : saved) {
        if (key.starts_with("skin.numPlays.")) progress.skinPlays[key] = number(key);
    }
    return progress;
}

/// Starts a campaign and, unless it ends first, kills it after `delay`. Gives the status as the shell would.
int PlayAndKill(const std::filesystem::path& dataFolder, const std::filesystem::path& script, int seed,
                std::chrono::milliseconds delay) {
    const std::string program = (test::BuildFolder() / "yumora-playtest").string();
    const std::string folder = dataFolder.string();
    const std::string seedText = std::to_string(seed);
    const std::string scriptText = script.string();
    std::vector<char*> arguments{const_cast<char*>(program.c_str()),
                                 const_cast<char*>("--data-dir"),
                                 const_cast<char*>(folder.c_str()),
                                 const_cast<char*>("--seed"),
                                 const_cast<char*>(seedText.c_str()),
                                 const_cast<char*>(scriptText.c_str()),
                                 nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start the playtest driver");

    int status = 0;
    for (const auto end = std::chrono::steady_clock::now() + delay; std::chrono::steady_clock::now() < end;) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(2ms);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ExpectNothingLostOrPaidTwice(const Progress& before, const Progress& after, int run) {
    EXPECT_GE(after.level, before.level) << "run " << run;
    EXPECT_GE(after.plays, before.plays) << "run " << run;
    // A campaign earns gems by winning alone, and spends none.
    EXPECT_EQ(after.gems, after.level) << "run " << run;
    for (const auto& [skin, plays] : before.skinPlays) {
        EXPECT_GE(after.skinPlays.contains(skin) ? after.skinPlays.at(skin) : 0, plays) << skin << ", run " << run;
    }
}

TEST(Kills, ACampaignKilledAtRandomMomentsNeverLosesProgressOrPaysTwice) {
    const test::TempFolder folder;
    const auto data = folder.path() / "data";
    const auto script = folder.Write("campaign", "campaign 2\n");
    std::mt19937 random(1);
    // A start and two levels take about half a second in a release build, and some runs end before their kill.
    std::uniform_int_distribution<int> delay(10, 700);

    Progress last;
    int kills = 0;
    int run = 1;
    // A run that ends before its kill does not count.
    for (; kills < KillCount(); ++run) {
        const int status = PlayAndKill(data, script, run, std::chrono::milliseconds(delay(random)));
        ASSERT_TRUE(status == 0 || status == 128 + SIGKILL) << "run " << run << " failed with status " << status;
        kills += status == 0 ? 0 : 1;
        if (!std::filesystem::exists(data / "preferences.db")) continue;
        const Progress progress = ReadProgress(data);
        ExpectNothingLostOrPaidTwice(last, progress, run);
        last = progress;
    }
    fmt::print("{} kills in {} runs, up to level {}\n", kills, run - 1, last.level);
    // After all that, the next start plays on.
    ASSERT_EQ(PlayAndKill(data, script, 0, 60s), 0);
    const Progress final = ReadProgress(data);
    ExpectNothingLostOrPaidTwice(last, final, 0);
    EXPECT_GE(final.level, last.level + 2);
}

}  // namespace
