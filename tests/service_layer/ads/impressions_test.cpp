/*
 * Follows the revenue of an ad impression to the impression server and to the analytics,
 * attribution and social services. Impressions wait for the server in a list in the preferences,
 * which outlives a relaunch, and a test knows they are dealt with when that key is gone. The
 * sandbox sets how the server answers, and the journal shows what was sent. Some tests show a real
 * ad, while others hand the tracker a sum directly.
 */
#include "ad_stack_test.h"
#include "device/journal.h"
#include "device/preferences.h"
#include "engine/scene/time.h"
#include "service_layer/ads/ad_impression_tracker.h"
#include "service_layer/ads/zevov.h"

namespace Stavin::Jaxvale {
namespace {

using device::Journal;
using device::Preferences;
using test::Texts;

class Impressions : public test::AdStackTest {
protected:
    // Skips the ad and hands the tracker the revenue, so a launch must have come first.
    static void Earn(double dollars) {
        Get<AdImpressionTracker>("AdImpressionTracker")->TrackImpression({{"revenue", dollars}}, "IronSource", dollars);
    }
    // Looks for the key itself: a stored empty list would not count as empty.
    static bool IsQueueEmpty() { return !Preferences::HasKey("MP_IMP_LIST"); }
    static int Uploads() { return CallCount("adServers", "sendData"); }
};

TEST_F(Impressions, OneMadeWhileTheServerIsDownIsDeliveredAfterARestart) {
    LaunchAndLoad("ads: {impressionServer: down, revenue: {interstitial: 0.012}}");
    ZEVOV::ShowInterstitial("Level");
    ASSERT_TRUE(AwaitServer([] { return Uploads() == 1; }));
    Step(2);
    EXPECT_EQ(Arguments("analytics", "logEvent", "name", "ad_impression").size(), 1u);
    EXPECT_EQ(CallCount("attribution", "logAdRevenue"), 1);
    EXPECT_FALSE(IsQueueEmpty());

    // The server is up again by default, and the stored impression goes out with no new ad shown.
    LaunchAndLoad();
    ASSERT_TRUE(AwaitServer(IsQueueEmpty));
    // The journal starts over with the launch, so this is the second attempt and not the first one
    // counted again.
    ASSERT_EQ(Uploads(), 1);
    const base::Json upload = Journal::Calls("adServers", "sendData")[0];
    EXPECT_EQ(upload["path"], "/send-data/ironsource/v1");
    EXPECT_EQ(upload["impression"]["revenue"], 0.012);
    EXPECT_EQ(upload["impression"]["placement"], "Level");
    EXPECT_TRUE(upload["impression"]["event_timestamp"].is_string());
    // Sent twice but earned once: the retry adds nothing to the lifetime sum.
    EXPECT_EQ(Preferences::GetString("JX_LIFETIME_REVENUE"), "0.012");
}

TEST_F(Impressions, AFailingServerIsAskedEverLessOftenAndOrderIsKept) {
    LaunchAndLoad("ads: {impressionServer: failing}");
    Earn(0.01);
    Earn(0.02);
    ASSERT_TRUE(AwaitServer([] { return Uploads() == 1; }));
    // The waits are the cubes of 1 and 2. A third one of 27 seconds fits into the 28 allowed
    // below.
    for (const double seconds : {1, 8}) {
        const double start = engine::Time::realtimeAsDouble();
        const int uploads = Uploads();
        ASSERT_TRUE(AwaitServer([&] { return Uploads() > uploads; }));
        EXPECT_NEAR(engine::Time::realtimeAsDouble() - start, seconds, 0.1);
    }

    settings().ads.impressionServer = sandbox::ServerState::Up;
    ASSERT_TRUE(AwaitServer(IsQueueEmpty, 28));
    std::vector<double> revenues;
    for (const auto& upload : Journal::Calls("adServers", "sendData"))
        revenues.push_back(upload["impression"]["revenue"]);
    // The first impression went out four times: at once, after each of the two waits, and when the
    // server was up. The second stayed behind it all along and needed one attempt.
    EXPECT_THAT(revenues, testing::ElementsAre(0.01, 0.01, 0.01, 0.01, 0.02));
}

// Unlike a failing server, one that refuses or answers with nonsense ends the matter: the
// impression leaves the queue with one error logged.
TEST_F(Impressions, ARefusalIsLoggedAndNotSentAgain) {
    for (const auto& [state, error] :
         {std::pair{"rejecting", "Server Error"}, {"garbled", "Can't Deserialize server"}}) {
        LaunchAndLoad(fmt::format("ads: {{impressionServer: {}}}", state));
        Earn(0.01);
        EXPECT_TRUE(AwaitServer(IsQueueEmpty));
        EXPECT_EQ(log.TakeErrors(error), 1);
    }
}

// In the first list the number and the null are dropped and the two objects are sent, the empty
// one to the IronSource path. Text that is no list, or is cut off, sends nothing. The error is
// logged once per list, not once per bad entry.
TEST_F(Impressions, ADamagedQueueKeepsWhatCanBeSent) {
    const std::pair<const char*, Texts> cases[] = {
        {R"([3, {"ad_mediation": "MoPub"}, null, {}])", {"/send-data/v1", "/send-data/ironsource/v1"}},
        {R"({"no": "list"})", {}},
        {"[{", {}},
    };
    for (const auto& [stored, paths] : cases) {
        // Stored before the launch, which is when the tracker has to cope with it.
        Preferences::SetString("MP_IMP_LIST", stored);
        LaunchAndLoad();
        EXPECT_TRUE(AwaitServer(IsQueueEmpty));
        EXPECT_EQ(Arguments("adServers", "sendData", "path"), paths);
        EXPECT_EQ(log.TakeErrors("Can't Deserialize impression list"), 1) << stored;
    }
}

TEST_F(Impressions, EachMilestoneIsReportedOnce) {
    const auto analytics = [] { return Arguments("analytics", "logEvent", "name", "ad_revenue_"); };
    const auto social = [] { return Arguments("social", "logAppEvent", "name", "ad_revenue_"); };
    // Halves and quarters are exact in binary, so 0.25 and 0.25 make exactly 0.5, right on a
    // milestone.
    Preferences::SetString("JX_LIFETIME_REVENUE", "0.25");
    LaunchAndLoad("remote: {AF_TRACKING_IMPRESSION: 'true'}");

    // Analytics needs a milestone passed; for the social service it is enough to reach it.
    Earn(0.25);
    EXPECT_EQ(analytics(), (Texts{"ad_revenue_over_0_3", "ad_revenue_over_0_4"}));
    EXPECT_EQ(social(), (Texts{"ad_revenue_0_30_usd", "ad_revenue_0_40_usd", "ad_revenue_0_50_usd"}));

    // The sum is now 1.01. That passes 0.5, 0.7 and 1, while 0.3 and 0.4 are not reported again.
    Earn(0.51);
    EXPECT_EQ(Arguments("attribution", "sendEvent", "name"),
              (Texts{"ad_revenue_over_0_3", "ad_revenue_over_0_4", "ad_revenue_over_0_5", "ad_revenue_over_0_7",
                     "ad_revenue_over_1"}));
}

// The cases take the player's source to be `organic`. With neither list it is reported, a
// whitelist must name it, and the blacklist wins over the whitelist. Blanks around a name and
// empty entries do no harm.
TEST_F(Impressions, TheListsDecideWhichSourcesAreReported) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"remote: {FB_REVENUE_BLACKLIST: organic}", false},
        {"remote: {FB_REVENUE_WHITELIST: 'north,south'}", false},
        {"remote: {FB_REVENUE_WHITELIST: 'north,, organic '}", true},
        {"remote: {FB_REVENUE_WHITELIST: organic, FB_REVENUE_BLACKLIST: organic}", false},
    };
    for (const auto& [sandbox, isReported] : cases) {
        LaunchAndLoad(sandbox);
        EXPECT_EQ(Get<AdImpressionTracker>("AdImpressionTracker")->IsFbWhitelisted(), isReported) << sandbox;
    }
}

}  // namespace
}  // namespace Stavin::Jaxvale
