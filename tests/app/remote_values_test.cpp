/*
 * Feeds the game one absurd text at a time as the value of all the listed remote keys, lets it
 * play a short script, and then opens the save to see what was stored. Play runs the program and
 * returns when it has ended, and only then does SavedNonNumbers read the preferences file that it
 * left. A value passes if the game exits with 0 and no saved entry is, or spells, something that
 * is not a finite number.
 */
#include <array>
#include <cmath>
#include <regex>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "device/preference_file.h"
#include "support/paths.h"
#include "support/shell.h"

namespace {

/// Every remote key that the game reads, with the ad units' forms of the ad stack's keys.
constexpr std::array REMOTE_KEYS{"CORE_CONFIG_DIFF",
                                 "REVIEW_MODE",
                                 "RESET_INTERSTITIAL_INTERVAL",
                                 "RV_RESET_INT_QUEUE",
                                 "video_active",
                                 "check_no_fill",
                                 "check_no_fill_once_per_variant",
                                 "INTERSTITIALS_ACTIVE",
                                 "INTERSTITIAL_AD_INTERVAL_DEPENDENCY",
                                 "INTERSTITIAL_AD_TIME_INTERVAL",
                                 "INTERSTITIAL_AD_FREQUENCY_INTERVAL",
                                 "BANNERS_ACTIVE",
                                 "USE_EASY_MODE",
                                 "MIN_RV_REVIVE_LEVEL",
                                 "UPGRADE_SPEED_MULTIPLER",
                                 "UPGRADE_SIZE_MULTIPLER",
                                 "UPGRADE_EARNINGS_MULTIPLER",
                                 "TESTER_GUI_ON",
                                 "ZEVOV_SHOW_IDFA_POPUP",
                                 "IS_TEST_SUITE_ON",
                                 "IS_NETWORK_CHANGE_STATUS_OFF",
                                 "ZEVOV_DISABLE_SENDING_IMPRESSION_DATA_IS",
                                 "USE_CUSTOM_USER_ID",
                                 "AF_TRACKING_IMPRESSION",
                                 "AppsFlyer_devKey",
                                 "IronSource_id",
                                 "ironsource_custom_segment_name_1",
                                 "ironsource_custom_segment_value_1",
                                 "CpInterstitialPossibleFirst",
                                 "WnelInterstitialInterval",
                                 "WnelInterstitialMaxNumber",
                                 "CpRewardedPossibleFirst",
                                 "WnelRewardedInterval",
                                 "WnelRewardedMaxNumber",
                                 "BannerRefreshTime",
                                 "WnelBannerInterval"};

// The limit is 300 seconds, after which the status is 124 or that of a killed program, so a game
// stuck on a bad value fails the check for 0. The paths are put in single quotes and so must not
// contain one.
test::Outcome Play(const std::filesystem::path& dataFolder, const std::filesystem::path& sandbox,
                   const std::filesystem::path& script) {
    const std::string command = fmt::format("timeout --kill-after=10 300 '{}' --data-dir '{}' --sandbox '{}' '{}' 2>&1",
                                            (test::BuildFolder() / "yumora-playtest").string(), dataFolder.string(),
                                            sandbox.string(), script.string());
    return test::RunShell(command);
}

/// The saved entries that hold something other than a number where a number was meant.
std::vector<std::string> SavedNonNumbers(const std::filesystem::path& dataFolder) {
    // The word boundaries keep ordinary text out: "-inf" and "NaN" match, while "info" and
    // "finance" do not. Being static, the expression is compiled once for all calls.
    static const std::regex notANumber(R"(\b(nan|inf|infinity)\b)", std::regex::icase);
    std::vector<std::string> found;
    for (const auto& [key, value] : device::PreferenceFile(dataFolder / "preferences.db").Load()) {
        // The visitor is instantiated for each type that an entry can hold, and each instance must
        // return the same type, here bool.
        const bool isBad = std::visit(
            [](const auto& held) {
                // The choice has to be made at compile time, because the cast to double in the
                // other branch would not compile for a string.
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                    return std::regex_search(held, notANumber);
                } else {
                    // Integers and booleans become finite doubles, so only a floating-point entry
                    // can be caught here. A huge but finite number such as 1e30 is not reported.
                    return !std::isfinite(static_cast<double>(held));
                }
            },
            value);
        // The key is kept rather than the value, so a failed check prints which entries went bad.
        if (isBad) found.push_back(key);
    }
    return found;
}

TEST(RemoteValues, AbsurdOnesNeitherStopTheGameNorReachTheSave) {
    // These cover text that is no number, negative and huge numbers, an integer of 21 digits that
    // overflows 64 bits, and JSON that breaks off.
    for (const std::string_view value : {"", "NaN", "-1", "-1e30", "1e30", "999999999999999999999", "inf", "{\"a\":"}) {
        // A new folder for each value keeps the save of one round from being loaded, or blamed, in
        // the next.
        const test::TempFolder folder;
        std::string sandbox = "consent: accept\nremote:\n";
        // Single quotes make YAML take the value as plain text, as in "BANNERS_ACTIVE: 'NaN'".
        // Without them the broken JSON would open a YAML mapping and spoil the sandbox file
        // itself, and the game would not get as far as reading the value.
        for (const std::string_view key : REMOTE_KEYS) sandbox += fmt::format("  {}: '{}'\n", key, value);
        const auto sandboxFile = folder.Write("sandbox.yaml", sandbox);
        // A won level and a lost one, with what comes between them.
        const auto script = folder.Write("script", "campaign 1\nautoplay 1\n");

        const test::Outcome outcome = Play(folder.path() / "data", sandboxFile, script);
        EXPECT_EQ(outcome.status, 0) << value << "\n" << outcome.output;
        // This is checked even when the status was wrong, since EXPECT does not end the test, so
        // one run shows both kinds of failure for a value.
        EXPECT_THAT(SavedNonNumbers(folder.path() / "data"), testing::IsEmpty()) << value;
    }
}

}  // namespace
