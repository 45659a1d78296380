/*
 * Runs the service layer against a sandbox whose remote values each test chooses, and watches ads,
 * analytics and remote configuration through it. A launch starts the services, adds an SDKManager
 * and lets time pass; the test then asks for ads and compares the callbacks' answers with the
 * calls noted in the device journal. The order matters, since remote values have to be in place
 * before the manager starts. AdRuleTest repeats one such run for a table of remote switches.
 */
#include "support/services_test.h"

#include "base/text/culture.h"
#include "device/http.h"
#include "device/journal.h"
#include "framework/services/ad_manager.h"
#include "framework/services/remote_config_manager.h"
#include "framework/services/sdk_manager.h"
#include "service_layer/config/config_tools.h"

namespace QAL {
namespace {

using Ads::AdManager;
using Core::SDKManager;
using QALRemoteConfig::RemoteConfigManager;
using testing::ElementsAre;

const AdVariantReference PLACEMENT("Bonus");

class GameServicesTest : public test::ServicesTest {
protected:
    /// `remote` is the inside of a YAML map. The banners are mediation's, which the sandbox gives to cross-promotion.
    void Launch(std::string_view remote = "") {
        // Doubled braces stand for single ones in the format string. With video_active: 'false'
        // the remote map becomes {WnelBannerInterval: '0', video_active: 'false'}; without an
        // argument the comma is left out as well.
        StartServices(fmt::format("{{consent: accept, remote: {{WnelBannerInterval: '0'{}{}}}}}",
                                  remote.empty() ? "" : ", ", remote));
        AddManager();
    }

    void AddManager() {
        AddObjects("Services: {SDKManager: {}}");
        RunFor(10.5);
    }

    // Sets the clocks instead of waiting. The values are just high enough: an interval of 61 in
    // the table below already stops the interstitial.
    static void PlayLongEnoughForInterstitials() {
        SDKManager::setTimeInGame(90);
        AdManager::setTimeFromLastInterstitial(60);
    }

    static int FirstLoads() {
        return std::ranges::count_if(device::Journal::Calls("analytics", "logEvent"),
                                     [](const base::Json& args) { return args["name"] == "First_Load"; });
    }

    // Notes who was answered and how, so that one list shows the order of answers as well as their
    // number.
    base::Action<bool> Note(std::string name) {
        return [this, name](bool watched) { answers.push_back(name + (watched ? " watched" : " refused")); };
    }

    std::vector<std::string> answers;
};

TEST_F(GameServicesTest, CountsLaunchesAndPlayTimeAndReportsOnlyTheFirstLoad) {
    Launch();
    EXPECT_EQ(FirstLoads(), 1);
    EXPECT_EQ(device::Journal::Calls("mediation", "loadBanner").size(), 1u);
    Relaunch();
    AddManager();
    // The journal starts anew with a relaunch, so zero means that the second launch reported no
    // first load.
    EXPECT_EQ(FirstLoads(), 0);
    EXPECT_EQ(SDKManager::timesPlayed(), 2);
    // Both launches ran for 10.5 seconds, and each counts 10 of them.
    EXPECT_EQ(SDKManager::timeInGame(), 20);
}

TEST_F(GameServicesTest, ARemoteValueThatDoesNotParseIsFoundWithTheDefault) {
    Launch("speed: '1.5', count: 12abc, flag: ' tRuE ', empty: ''");
    // German writes a decimal comma, so reading 1.5 correctly shows that parsing doesn't follow
    // the current culture.
    base::Culture::SetCurrent(*base::Culture::Find("de-DE"));
    EXPECT_EQ(RemoteConfigManager::GetParameter("speed", 1.0f).value, 1.5f);
    // The fields are whether the key was found and the value. A text such as 1.5 or 12abc is not
    // cut down to a whole number: the key counts as found, but the default is returned.
    EXPECT_THAT(RemoteConfigManager::GetParameter("speed", 7), testing::FieldsAre(true, 7));
    EXPECT_THAT(RemoteConfigManager::GetParameter("count", 7), testing::FieldsAre(true, 7));
    EXPECT_THAT(RemoteConfigManager::GetParameter("missing", 7), testing::FieldsAre(false, 7));
    // Spaces around the word and its letter case don't matter.
    EXPECT_TRUE(RemoteConfigManager::GetParameter("flag", false).value);
    EXPECT_EQ(RemoteConfigManager::GetParameter("empty", "default").value, "default");
}

TEST_F(GameServicesTest, ARefusedVideoLeavesTheOneInFlightItsAnswer) {
    Launch("rewarded_disabled_other: 'true'");
    AdManager::ShowRewarded(PLACEMENT, Note("first"));
    // The remote switch disables this placement, so it is refused while the first video is still
    // running. The refusal must not take or replace the callback that waits for the first one.
    AdManager::ShowRewarded(AdVariantReference("Other"), Note("second"));
    RunFor(10);
    EXPECT_THAT(answers, ElementsAre("second refused", "first watched"));
}

TEST_F(GameServicesTest, AnInterstitialAnswersOnceAndRestartsTheInterval) {
    Launch();
    PlayLongEnoughForInterstitials();
    int answered = 0;
    AdManager::ShowInterstitial(PLACEMENT, true, [&] { ++answered; });
    // No countdown is attached to this manager, so asking for one logs an error.
    EXPECT_EQ(log.TakeErrors("Tried to show UI Timer"), 1);
    AdManager::ShowInterstitial(PLACEMENT, false, [&] { ++answered; });
    // One of the two requests is answered at once, the other when the ad is over. Neither is
    // answered twice.
    EXPECT_EQ(answered, 1);
    RunFor(10);
    EXPECT_EQ(answered, 2);
    // The clock stood at 60 before the ad.
    EXPECT_LT(AdManager::timeFromLastInterstitial(), 10);
}

TEST_F(GameServicesTest, AnAnswerMayAskForTheNextVideo) {
    Launch();
    // The second request arrives while the first answer is still being given, so its callback must
    // not be cleared along with the first. The matcher accepts either outcome, as long as there is
    // exactly one answer.
    AdManager::ShowRewarded(PLACEMENT, [&](bool) { AdManager::ShowRewarded(PLACEMENT, Note("next")); });
    RunFor(30);
    EXPECT_THAT(answers, ElementsAre(testing::StartsWith("next")));
}

TEST_F(GameServicesTest, StartsAlsoWhenTheServicesWaitForTheRemoteValues) {
    StartServices();
    Tessel::ConfigTools::ApplyPatch(R"({"servicesFacade": {"waitForRemoteConfig": true}})", true);
    // The remote values arrive a second late. Startup has to wait for them and still report the
    // load and request the banner once.
    Relaunch("{consent: accept, remoteConfig: {fetch: {delay: 1}}, remote: {speed: '2', WnelBannerInterval: '0'}}");
    AddManager();
    EXPECT_EQ(FirstLoads(), 1);
    EXPECT_EQ(RemoteConfigManager::GetParameter("speed", 1).value, 2);
    EXPECT_EQ(device::Journal::Calls("mediation", "loadBanner").size(), 1u);
}

TEST_F(GameServicesTest, AWatchedVideoPutsOffTheNextInterstitialOnlyWithBothSwitches) {
    Launch("RESET_INTERSTITIAL_INTERVAL: 'true', RV_RESET_INT_QUEUE: 'false'");
    // The first pass uses the launch above, with one switch on. The relaunch at the end of the
    // pass turns on both for the second.
    for (const bool resetsTime : {false, true}) {
        PlayLongEnoughForInterstitials();
        AdManager::ShowRewarded(PLACEMENT, Note("video"));
        RunFor(5);
        // Five seconds after the clock was set to 60 it reads about 65, unless the video put it
        // back.
        EXPECT_EQ(AdManager::timeFromLastInterstitial() < 60, resetsTime);

        Relaunch("{consent: accept, remote: {RESET_INTERSTITIAL_INTERVAL: 'true', RV_RESET_INT_QUEUE: 'true'}}");
        AddManager();
    }
}

TEST_F(GameServicesTest, AMissingVideoIsReportedOnceAndFetchedWhenItComes) {
    StartServices("{consent: accept, ads: {fill: false}, remote: {check_no_fill_once_per_variant: 'true'}}");
    AddManager();
    const auto reports = [] { return device::Journal::Calls("analytics", "logEvent").size(); };
    // Taken after startup, so that events logged by then don't count as reports.
    const size_t before = reports();
    int fetches = 0;
    for (int request = 0; request < 2; ++request) AdManager::FetchRV(Object("Services"), PLACEMENT, [&] { ++fetches; });
    RunFor(3);
    // Each report waits for a real request that checks the connection.
    ASSERT_TRUE(device::Http::WaitUntilIdle(30));
    Step(2);
    EXPECT_EQ(reports(), before + 1);
    EXPECT_EQ(fetches, 0);

    standIns->settings().ads.fill = true;
    RunFor(20);
    // Two requests were made for the same placement and object, but only one callback runs once
    // ads can be filled.
    EXPECT_EQ(fetches, 1);
}

TEST_F(GameServicesTest, ACountdownComesBeforeItsInterstitial) {
    StartServices();
    AddObjects(
        "Services: {SDKManager: {adUITimer: Break}, Canvas: {}, children: {Break: {template: screens/ad_countdown}}}");
    RunFor(10);
    PlayLongEnoughForInterstitials();
    int answered = 0;
    AdManager::ShowInterstitial(PLACEMENT, true, [&] { ++answered; });
    // Two seconds in, the countdown shows three left and the ad must not have been requested yet.
    // The next eight seconds cover the rest of the countdown and the ad.
    RunFor(2);
    EXPECT_TRUE(engine::UiDriver::Shows(":03"));
    EXPECT_TRUE(device::Journal::Calls("mediation", "showInterstitial").empty());
    RunFor(8);
    EXPECT_EQ(device::Journal::Calls("mediation", "showInterstitial").size(), 1u);
    EXPECT_EQ(answered, 1);
}

// One remote entry and the ads that should still work under it. The two counts are compared with
// bools, so true demands exactly one call and false none.
struct AdRule {
    std::string_view remote;
    bool video, interstitial, banner;

    /// The whole entry, so that the two values of one switch name two tests.
    friend void PrintTo(const AdRule& rule, std::ostream* out) { *out << rule.remote; }
};

class AdRuleTest : public GameServicesTest, public testing::WithParamInterface<AdRule> {};

TEST_P(AdRuleTest, ARemoteSwitchStopsOnlyItsOwnAds) {
    Launch(GetParam().remote);
    PlayLongEnoughForInterstitials();
    EXPECT_EQ(AdManager::IsRewardedAvailable(PLACEMENT), GetParam().video);
    AdManager::ShowInterstitial(PLACEMENT);
    RunFor(1);
    EXPECT_EQ(device::Journal::Calls("mediation", "showInterstitial").size(), GetParam().interstitial);
    EXPECT_EQ(device::Journal::Calls("mediation", "loadBanner").size(), GetParam().banner);
}

// Most rows stop one kind of ad, which also shows that the others are unaffected. A switch for a
// single placement carries its name in lower case, as in interstitials_disabled_bonus. The last
// two rows are the extremes of one switch, stopping everything or nothing.
INSTANTIATE_TEST_SUITE_P(Ads, AdRuleTest,
                         testing::Values(AdRule{"video_active: 'false'", false, true, true},
                                         AdRule{"INTERSTITIALS_ACTIVE: 'false'", true, false, true},
                                         AdRule{"interstitials_disabled_bonus: 'true'", true, false, true},
                                         AdRule{"INTERSTITIAL_AD_TIME_INTERVAL: '61'", true, false, true},
                                         AdRule{"INTERSTITIAL_AD_FREQUENCY_INTERVAL: '2'", true, false, true},
                                         AdRule{"INTERSTITIAL_AD_INTERVAL_DEPENDENCY: '2'", true, false, true},
                                         AdRule{"BANNERS_ACTIVE: 'false'", true, true, false},
                                         AdRule{"REVIEW_MODE: '0.0'", false, false, false},
                                         AdRule{"REVIEW_MODE: '99.0'", true, true, true}));

}  // namespace
}  // namespace QAL
