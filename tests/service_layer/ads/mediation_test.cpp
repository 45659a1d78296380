/*
 * Drives the facade's videos, interstitials and banners through mediation, with the sandbox
 * deciding what loads, fails or comes late. Each test launches with its settings, asks for an ad,
 * lets game time run and compares the events, the calls to mediation or what is on screen. Event
 * lists are compared whole, so an outcome too many fails a test just as a missing one does.
 */
#include "sdk/mediation.h"

#include "ad_stack_test.h"
#include "device/journal.h"
#include "engine/scene/time.h"
#include "service_layer/ads/zevov.h"

namespace Stavin::Jaxvale {
namespace {

using test::Texts;
using MediatedAds = test::AdStackTest;

/// Longer than a test ad and the wait for a late reward together.
constexpr double WHOLE_AD_SECONDS = 6;
/// The sandbox gives cross-promotion every banner turn; these tests are about mediation's.
constexpr std::string_view MEDIATION_BANNERS = "remote: {WnelBannerInterval: '0'}";

// Even with a silent start the initialization must complete, since `LaunchAndLoad` asserts it.
TEST_F(MediatedAds, EveryVideoEndsInExactlyOneOutcome) {
    const struct {
        const char* sandbox;
        bool skips;
        Texts events;
    } cases[] = {
        {"", false, {"video shown", "video rewarded"}},
        {"", true, {"video shown", "video cancelled"}},
        {"ads: {show: {outcome: fail}}", false, {"video failed"}},
        {"ads: {fill: false}", false, {"video failed"}},
        {"ads: {cappedPlacements: [Coins]}", false, {"video failed"}},
        {"ads: {start: {outcome: silent}}", false, {"video failed"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.sandbox);
        LaunchAndLoad(each.sandbox);
        ZEVOV::ShowRewarded("Coins");
        RunFor(0.5);
        // Half a second in, the video has not yet earned its reward, so skipping it cancels.
        if (each.skips) ui.Tap("TestVideo/Skip");
        RunFor(WHOLE_AD_SECONDS);
        EXPECT_EQ(TakeEvents(), each.events);
        // Has to hold after a failure too, when no video was ever on screen.
        EXPECT_FALSE(ZEVOV::IsRewardedShowed());
    }
}

TEST_F(MediatedAds, AnInterstitialHoldsTheGameAndIsReplaced) {
    LaunchAndLoad();
    ZEVOV::ShowInterstitial("Level");
    ZEVOV::ShowInterstitial("Level");
    RunFor(0.5);
    // The second request came while the first ad was up and did not reach mediation.
    EXPECT_EQ(CallCount("mediation", "showInterstitial"), 1);
    EXPECT_EQ(engine::Time::deltaTime(), 0);
    // Drops "break shown", so that the list below starts with the tap.
    TakeEvents();

    ui.Tap("TestInterstitial/Card");
    RunFor(WHOLE_AD_SECONDS);
    EXPECT_EQ(TakeEvents(), (Texts{"break clicked", "break closed"}));
    EXPECT_GT(engine::Time::deltaTime(), 0);
    // Nobody asked for this one: the next ad loads by itself after the close.
    EXPECT_TRUE(ZEVOV::IsInterstitialReady("Level"));
}

TEST_F(MediatedAds, ARewardSurvivesAShowThatFollowsAtOnce) {
    LaunchAndLoad();
    ZEVOV::ShowRewarded("Coins");
    // Stops as soon as the first video has closed and another is ready, while the first one's
    // outcome is still open.
    ASSERT_TRUE(RunUntil([] { return !ZEVOV::IsRewardedShowed() && ZEVOV::IsRewardedReady("Coins", false); }));
    ZEVOV::ShowRewarded("Coins");
    RunFor(1.5);
    ui.Tap("TestVideo/Skip");
    RunFor(WHOLE_AD_SECONDS);
    // The reward belongs to the first video, though it arrives after the second was shown. The
    // skip then cancels the second alone.
    EXPECT_EQ(TakeEvents(), (Texts{"video shown", "video shown", "video rewarded", "video cancelled"}));
}

// The test raises the reward itself, 0.8 or 1.2 seconds after the skip. In the later case the
// video already counts as cancelled, and the reward adds no second outcome.
TEST_F(MediatedAds, ARewardCountsUntilOneSecondAfterTheClose) {
    LaunchAndLoad();
    for (const auto& [delay, outcome] : {std::pair{0.8, "video rewarded"}, {1.2, "video cancelled"}}) {
        ZEVOV::ShowRewarded("Coins");
        RunFor(0.5);
        ui.Tap("TestVideo/Skip");
        RunFor(delay);
        sdk::Get<sdk::IMediation>().video.rewarded.Raise({});
        RunFor(2);
        EXPECT_EQ(TakeEvents(), (Texts{"video shown", outcome}));
    }
}

TEST_F(MediatedAds, FailedLoadsAreRetriedEverMoreSlowly) {
    // Without a delay the failure comes at once, so the time between loads is the retry's wait
    // alone.
    LaunchAndLoad("ads: {fill: false, noFillDelay: 0}");
    const auto secondsToNextLoad = [this] {
        const double start = engine::Time::realtimeAsDouble();
        const int loads = CallCount("mediation", "loadInterstitial");
        RunUntil([&] { return CallCount("mediation", "loadInterstitial") > loads; });
        return engine::Time::realtimeAsDouble() - start;
    };
    // Not measured, because it begins somewhere inside a wait already running.
    secondsToNextLoad();
    // Each wait is the last one times the square root of 2: 2, 2.83, 4.
    for (const double seconds : {2.0, 2.83, 4.0}) EXPECT_NEAR(secondsToNextLoad(), seconds, 0.1);
}

TEST_F(MediatedAds, AFailedVideoIsReportedOnlyWhenOnline) {
    const auto reports = [] { return Arguments("analytics", "logEvent", "name", "ad_fail").size(); };
    LaunchAndLoad("ads: {fill: false, reachabilityPage: down}");
    ZEVOV::ShowRewarded("Coins");
    // The log line shows that the check for a connection has finished; before it, having no report
    // would prove nothing.
    ASSERT_TRUE(AwaitServer([this] { return log.Count("No internet connection") == 1; }));
    EXPECT_EQ(reports(), 0u);

    // Changes the running sandbox, with no relaunch, so the next check finds the page.
    settings().ads.reachabilityPage = sandbox::ServerState::Up;
    ZEVOV::TrackNoRewardedVideo("Coins");
    EXPECT_TRUE(AwaitServer([&] { return reports() == 1; }));
}

TEST_F(MediatedAds, TheBannerMakesRoomAndComesBack) {
    LaunchAndLoad(MEDIATION_BANNERS);
    ZEVOV::ShowBanner();
    RunFor(0.2);
    EXPECT_TRUE(IsOnScreen("TestBanner"));
    ZEVOV::ShowRewarded("Coins");
    RunFor(0.2);
    EXPECT_FALSE(IsOnScreen("TestBanner"));
    RunFor(WHOLE_AD_SECONDS);
    // No second `ShowBanner`: the request made before the video still holds.
    EXPECT_TRUE(IsOnScreen("TestBanner"));
}

TEST_F(MediatedAds, ASlowBannerObeysTheLastRequest) {
    for (const bool showsAgain : {false, true}) {
        LaunchAndLoad(fmt::format("ads: {{load: {{delay: 1}}}}, {}", MEDIATION_BANNERS));
        // The calls follow each other without a frame between them, while the banner needs a
        // second to load. The two seconds below reach past that.
        ZEVOV::ShowBanner();
        ZEVOV::HideBanner();
        if (showsAgain) ZEVOV::ShowBanner();
        RunFor(2);
        EXPECT_EQ(IsOnScreen("TestBanner"), showsAgain);
    }
}

TEST_F(MediatedAds, APendingRetryDoesNotBringAHiddenBannerBack) {
    LaunchAndLoad("ads: {start: {delay: 2}}");
    ZEVOV::ShowBanner();
    ZEVOV::HideBanner();
    // Runs well past the two seconds mediation takes to start, when a retry left over would show
    // the banner.
    RunFor(5);
    EXPECT_FALSE(IsOnScreen("TestBanner"));
}

}  // namespace
}  // namespace Stavin::Jaxvale
