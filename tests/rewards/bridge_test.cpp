/*
 * Checks how the bridges get their handlers from the settings and how the review mode is polled
 * from the remote configuration. One host class fills several handler slots and records what it is
 * asked in static members, which a test can read without knowing which instance was called. The
 * fixture clears those members, registers the class and writes the settings that name it, all
 * before a test touches a bridge. Host answers are set before the call that starts a poll, or
 * changed between runs of time to see the next poll react.
 */
#include <optional>

#include "app/application.h"
#include "rewards/bridge/handler_interfaces.h"
#include "rewards/bridge/sdk_bridge.h"
#include "rewards/settings/tavra_settings.h"
#include "support/engine_test.h"

namespace TavraSDK {
namespace {

using Bridge::RemoteConfigs::RemoteConfigsManager;
using Settings::TavraSettings;

/// The host's remote configuration, ad wrapper and game services in one, with what they were asked.
struct BridgeHost : base::Object, Interfaces::IFirebaseManager, Interfaces::IAdHandler, Interfaces::IPlayGamesManager {
    // Static because each bridge makes its own instance, and all of them have to answer alike.
    static inline bool ready = false;
    static inline std::optional<std::string> reviewMode;
    /// Each look at the remote configuration, once per review-mode poll.
    static inline int polls = 0;
    // One list for all the roles, so that the order of calls across different bridges can be
    // checked.
    static inline std::vector<std::string> asked;

    void FetchRemoteValues() override {}
    void TrackEvent(const std::string& name, const sdk::EventParameters&, bool isDiscord) override {
        asked.push_back("track " + name + (isDiscord ? " discord" : ""));
    }
    std::pair<bool, std::string> GetRemoteParameter(const std::string& key) override {
        // The value counts as present only while a test has set one. Without it, the answer is the
        // same as for an unknown key.
        if (key == "REVIEW_MODE" && reviewMode) return {true, *reviewMode};
        return {false, ""};
    }
    bool IsRemoteConfigReady() override {
        ++polls;
        return ready;
    }
    bool IsInterstitialAvailable(const std::string&) override { return false; }
    // Answers within the call itself, so no frames have to pass before the result.
    void ShowInterstitial(const std::string&, std::function<void()> done) override { done(); }
    bool IsRewardedAvailable(const std::string& placement) override {
        asked.push_back("rewarded " + placement);
        return placement == "DailyRV";
    }
    void ShowRewarded(const std::string&, std::function<void(bool)> result) override { result(true); }
    void Init() override { asked.push_back("games init"); }
    void GetAuthCode(std::function<void(bool, std::string)> result) override { result(false, ""); }
    void LoginGooglePlayGames(std::function<void(bool)> result) override { result(false); }
    bool isLoggedIn() override { return false; }
    std::string GetUsername() override { return ""; }
};

class BridgeTest : public ::test::EngineTest {
protected:
    BridgeTest() {
        // Static members outlive a test, so what the one before it left has to be cleared first.
        BridgeHost::ready = false;
        BridgeHost::reviewMode.reset();
        BridgeHost::polls = 0;
        BridgeHost::asked.clear();
        app::RegisterTypes();
        base::Register<BridgeHost>();
        // The settings name handlers by class, so the class is registered before they are written.
        // Three slots share the host, and the ad tracking slot gets the dummy.
        WriteAsset("TavraSDK/TavraSettings.yaml",
                   "TavraSettings: {gameID: g1, adHandler: {lastSelectedScriptName: BridgeHost}, "
                   "firebaseManager: {lastSelectedScriptName: BridgeHost}, "
                   "playGamesManager: {lastSelectedScriptName: BridgeHost}, "
                   "adTrackingHandler: {lastSelectedScriptName: DummyAdHandler}}");
        Step();
    }
};

TEST_F(BridgeTest, StartUpGivesEachBridgeItsOwnHandlerAndStartsTheGameServicesAndTheTracker) {
    BridgeHost::ready = true;
    SDKBridge::Init();
    ASSERT_TRUE(Bridge::Analytics::AnalyticsManager::firebaseManager);
    // Compares the instances themselves: both are of the same class, yet each bridge must own a
    // separate one.
    EXPECT_NE(Bridge::Analytics::AnalyticsManager::firebaseManager, RemoteConfigsManager::firebaseManager)
        << "two bridges of one slot, two instances";
    EXPECT_EQ(log.Count("game maanger type is: BridgeHost"), 1);
    EXPECT_EQ(log.Count("Using dummy ad tracker"), 1);

    Bridge::Analytics::AnalyticsManager::TrackEvent("open", {});
    EXPECT_TRUE(Bridge::ADS::AdManager::IsRewardedAvailable("DailyRV"));
    EXPECT_FALSE(Bridge::ADS::AdManager::IsRewardedAvailable("Other"));
    // The game services start first, during Init. A placement that is refused still reaches the
    // host, so it is listed too.
    EXPECT_EQ(BridgeHost::asked,
              (std::vector<std::string>{"games init", "track open", "rewarded DailyRV", "rewarded Other"}));
}

TEST_F(BridgeTest, ReviewModeHoldsFromTheRemoteVersionUpAndASettledValueEndsThePoll) {
    // The installed version is 1.1.0.
    struct Case {
        const char* remote;
        bool reviewMode;
    };
    BridgeHost::ready = true;
    // The mode is on when the installed version is at least the remote one. For 1.0.90 the second
    // part decides, 0 against 1, and the 90 no longer matters. 1.1 counts as 1.1.0, and 1.1.1 is
    // newer than the installed version. Text that is no version turns the mode off.
    for (const auto& [remote, reviewMode] :
         {Case{"1.1.0", true}, Case{"1.0.90", true}, Case{"1.1", true}, Case{"1.1.1", false}, Case{"2.0", false},
          Case{"false", false}, Case{"1.a.0", false}}) {
        BridgeHost::reviewMode = remote;
        // Cleared each time, so that a true left by the previous case cannot pass for this one's
        // result.
        TavraSettings::reviewMode = false;
        RemoteConfigsManager::GetReviewMode();
        EXPECT_EQ(TavraSettings::reviewMode, reviewMode) << remote;
        // Taken after the call, so the first look is included and any later one shows as a
        // difference.
        const int polls = BridgeHost::polls;
        RunFor(3);
        EXPECT_EQ(BridgeHost::polls, polls) << remote << " settles at once";
    }
}

TEST_F(BridgeTest, ReviewModeWaitsForTheRemoteValueAndSettlesOnThePollAfterIt) {
    BridgeHost::reviewMode = "1.0.90";
    // Assigning a handler starts the poll, even with null: the host is still the one that gets
    // asked.
    RemoteConfigsManager::AssignHandler(nullptr);
    RunFor(5.5);
    // Looks at 0, 1, 2, 3, 4 and 5 seconds make six; the half second keeps the end of the run away
    // from a poll.
    EXPECT_EQ(BridgeHost::polls, 6) << "at once, then every second";
    EXPECT_FALSE(TavraSettings::reviewMode);

    BridgeHost::ready = true;
    // The next look falls at 6 seconds, inside this run, and is the first to find the host ready.
    RunFor(1);
    EXPECT_TRUE(TavraSettings::reviewMode);
    const int polls = BridgeHost::polls;
    RunFor(3);
    EXPECT_EQ(BridgeHost::polls, polls);

    // Ready, but without the value: the poll goes on.
    BridgeHost::reviewMode.reset();
    RemoteConfigsManager::GetReviewMode();
    RunFor(2.5);
    // Looks at 0, 1 and 2 seconds add three. Being ready is not enough to settle without a value.
    EXPECT_EQ(BridgeHost::polls, polls + 3);
}

}  // namespace
}  // namespace TavraSDK
