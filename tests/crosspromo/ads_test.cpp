#include <chrono>
#include <thread>

#include "cross_promo_test.h"
#include "device/journal.h"
#include "engine/render/video_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_driver.h"
#include "service_layer/ads/zevov.h"
#include "service_layer/core/core.h"

namespace Tessel::CrossPromo {
namespace {

using test::CrossPromoTest;
using Ads = CrossPromoTest;

constexpr const char* SPROUT_VIDEO = "/creatives/sprout_portrait.mp4";
constexpr const char* PEBBLE_VIDEO = "/creatives/pebble_portrait.mp4";

/// What an ad raised, in order.
struct Recorder : base::Object {
    explicit Recorder(IAd& ad) {
        ad.Shown.Add(this, [this] { events += "shown "; });
        ad.Hidden.Add(this, [this] { events += "hidden "; });
        ad.ShowFailed.Add(this, [this] { events += "failed "; });
        ad.Clicked.Add(this, [this] { events += "clicked "; });
    }
    std::string events;
};

std::string PromotedApp(const base::Shared<IAd>& ad) {
    return dynamic_cast<const WebViewAdState&>(*ad).currentlyDisplayedAdInfo().promotedAppId;
}

std::vector<std::string> OpenedLinks() {
    std::vector<std::string> links;
    for (const base::Json& args : device::Journal::Calls("links", "open")) links.push_back(args.at("url"));
    return links;
}

TEST_F(Ads, ShowAnInterstitialTrackItsImpressionAndOpenTheStoreThatItsClickRedirectsTo) {
    Launch();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Interstitial); }));
    const base::Shared<IAd> ad = service().GetAd(AdUnit::Interstitial);
    ASSERT_TRUE(ad);
    EXPECT_EQ(PromotedApp(ad), "com.yumora.sproutstack");
    Recorder recorder(*ad);
    ad->Show();
    ASSERT_TRUE(Await([&] { return !recorder.events.empty(); }));
    EXPECT_EQ(recorder.events, "shown ");
    ASSERT_TRUE(Await([] { return Hits("/track/impression/sprout") == 1; }));

    dynamic_cast<IAdInteractions&>(*ad).Click();
    ASSERT_TRUE(Await([&] { return recorder.events == "shown clicked "; }));
    EXPECT_EQ(Hits("/track/click/sprout"), 1);
    // Without a web page of its own, the ad follows every tracker, and opens the store that one redirects to.
    // Appended with "&" also where the address has no query.
    EXPECT_EQ(Hits("/track/click-count/sprout&af_ad_id=sprout-vi&af_ad=sprout_portrait.mp4"), 1);
    EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"market://details?id=com.yumora.sproutstack&referrer=yumora"});
    EXPECT_FALSE(dynamic_cast<const WebViewAdState&>(*ad).currentlyDisplayedAdInfo().alreadyClicked);

    // Longer than a video runs: an interstitial waits for the player to close it.
    RunFor(5);
    EXPECT_EQ(recorder.events, "shown clicked ");
    ui.Tap("PromoCard/Close");
    ASSERT_TRUE(Await([&] { return recorder.events == "shown clicked hidden "; }));
    // The impression moved the queue on.
    EXPECT_EQ(PromotedApp(service().GetAd(AdUnit::Interstitial)), "com.yumora.pebbledrift");
}

TEST_F(Ads, HandOutANewAdForTheSameGameUntilOneIsSeen) {
    Launch();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Rewarded); }));
    const std::vector<base::Shared<IAd>> ads = service().GetAdsInBulk(AdUnit::Rewarded, 3);
    ASSERT_TRUE(ads[0] && ads[1] && ads[2]);
    EXPECT_NE(ads[0], ads[1]);
    EXPECT_EQ(PromotedApp(ads[0]), PromotedApp(ads[2]));
    EXPECT_FALSE(service().IsAdAvailable(AdUnit::Banner, ""));
    // Ads that are never shown are let go once their user destroys them.
    const auto& controller = dynamic_cast<RewardedController&>(service().GetAdUnitController(AdUnit::Rewarded));
    EXPECT_EQ(controller.activeAds().size(), 3U);
    for (const auto& ad : ads) ad->Destroy();
    EXPECT_TRUE(controller.activeAds().empty());
}

TEST_F(Ads, GrantTheRewardOnlyOnceTheVideoIsHidden) {
    Launch("queue: up, duration: 1");
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Rewarded); }));
    const base::Shared<IAd> ad = service().GetAd(AdUnit::Rewarded);
    const auto& rewarded = dynamic_cast<const IRewardedAd&>(*ad);
    Recorder recorder(*ad);
    bool grantedWhenHidden = false;
    ad->Hidden.Add([&] { grantedWhenHidden = rewarded.GrantReward(); });
    ad->Show();
    ASSERT_TRUE(Await([&] { return recorder.events == "shown "; }));
    EXPECT_FALSE(rewarded.GrantReward());
    ASSERT_TRUE(Await([&] { return recorder.events == "shown hidden "; }));
    EXPECT_TRUE(grantedWhenHidden);
    ad->Destroy();
    ad->Destroy();
    ad->Show();
    EXPECT_EQ(log.TakeErrors("This ad is disposed"), 1);
    EXPECT_EQ(recorder.events, "shown hidden ");
}

// The creative is cached without ".mp4", as a type with parameters gives no extension, and still plays.
TEST_F(Ads, ShowAVideoWhoseServerGivesItsTypeWithParameters) {
    Launch("queue: up, duration: 60, videoContentType: 'video/mp4; charset=binary'");
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Interstitial); }));
    const base::Shared<IAd> ad = service().GetAd(AdUnit::Interstitial);
    Recorder recorder(*ad);
    ad->Show();
    ASSERT_TRUE(Await([&] { return !recorder.events.empty(); }));
    EXPECT_EQ(recorder.events, "shown ");
    // The card starts hidden, until its first picture, which the decoding thread takes real time for.
    std::string played;
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         played.empty() && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        Step();
        const auto player = engine::Scene::FindComponent<engine::VideoPlayer>(engine::Inactive::Include);
        if (player && player->frame() >= 0) played = player->url();
    }
    ASSERT_FALSE(played.empty()) << "no picture";
    EXPECT_FALSE(played.ends_with(".mp4")) << played;
}

TEST_F(Ads, ShowFailsWhenTheNativeLayerRefuses) {
    Launch("queue: up, show: {outcome: fail}");
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Interstitial); }));
    const base::Shared<IAd> ad = service().GetAd(AdUnit::Interstitial);
    Recorder recorder(*ad);
    ad->Show();
    ASSERT_TRUE(Await([&] { return !recorder.events.empty(); }));
    RunFor(1);
    EXPECT_EQ(recorder.events, "failed ");
    EXPECT_EQ(Hits("/track/impression/sprout"), 0);
}

TEST_F(Ads, SkipTheGameWhoseCreativeCannotBeFetchedAndFetchItOnce) {
    Launch(fmt::format("queue: up, missingFiles: [{}]", SPROUT_VIDEO));
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Interstitial); }));
    EXPECT_EQ(PromotedApp(service().GetAd(AdUnit::Interstitial)), "com.yumora.pebbledrift");
    // Interstitials and videos share the creative, and it is asked for once.
    EXPECT_EQ(Hits(SPROUT_VIDEO), 1);
    EXPECT_EQ(Hits(PEBBLE_VIDEO), 1);
    EXPECT_GE(log.TakeErrors("[CP] Could not download asset"), 1);
}

TEST_F(Ads, ShowAnAdOfTheLastLaunchFromTheCacheWithoutDownloadingIt) {
    Launch();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Interstitial); }));
    Core::Deinitialize();
    Core::Initialize();
    ASSERT_TRUE(Await([] { return Hits("/api/runtime/queue") == 2; }));
    // The cached files call back at once, while the downloader is in the middle of its work.
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Interstitial); }));
    EXPECT_EQ(Hits(SPROUT_VIDEO), 1);
    EXPECT_EQ(Hits("/pages/interstitial.html"), 1);
    EXPECT_TRUE(service().GetAd(AdUnit::Interstitial));
}

TEST_F(Ads, LeaveOutTheGamesThatAreInstalled) {
    Launch("queue: up", "phone: {installedApps: [com.yumora.sproutstack]}");
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Interstitial); }));
    EXPECT_EQ(PromotedApp(service().GetAd(AdUnit::Interstitial)), "com.yumora.pebbledrift");
    EXPECT_EQ(Hits(SPROUT_VIDEO), 0);
}

TEST_F(Ads, ShowBannersAgainAndUnloadThemOnce) {
    Launch();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Banner); }));
    const base::Shared<IAd> banner = service().GetAd(AdUnit::Banner);
    ASSERT_TRUE(banner);
    Recorder recorder(*banner);
    banner->Show();
    ASSERT_TRUE(Await([&] { return recorder.events == "shown "; }));
    banner->Hide();
    banner->Show();
    ASSERT_TRUE(Await([&] { return recorder.events == "shown hidden shown "; }));
    banner->Destroy();
    banner->Destroy();
    EXPECT_EQ(JournalCount("crossPromoNative", "WebViewBanner.UnloadBanner"), 1);
    EXPECT_EQ(Hits("/track/impression/sprout"), 1);
}

}  // namespace
}  // namespace Tessel::CrossPromo

namespace Stavin::Jaxvale {
namespace {

using FallbackAds = test::CrossPromoTest;

/// Mediation without fill, and the sandbox's remote values, which give us every turn that mediation cannot take.
constexpr std::string_view NO_FILL = "ads: {fill: false}";

TEST_F(FallbackAds, StandInForMediationThatHasNoFill) {
    Launch("queue: up", NO_FILL);
    ZEVOV::StartZEVOV();
    ASSERT_TRUE(Await(ZEVOV::InitializationComplete));
    using Tessel::CrossPromo::AdUnit;
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Interstitial); }));
    ZEVOV::ShowInterstitial("Level");
    ASSERT_TRUE(Await([] { return JournalCount("crossPromoNative", "WebViewInterstitial.ShowInterstitial") == 1; }));
    ASSERT_TRUE(Await([] { return Hits("/track/impression/sprout") == 1; }));

    // The card that the player sees: a press on it opens the game's store page.
    ASSERT_TRUE(Await([] { return engine::UiDriver::CanTap("PromoCard/Card"); }));
    ui.Tap("PromoCard/Card");
    ASSERT_TRUE(Await([] { return Hits("/track/click/sprout") == 1; }));
    ASSERT_TRUE(Await([] { return JournalCount("links", "open") == 1; }));
    EXPECT_EQ(device::Journal::Calls("links", "open").at(0).at("url"),
              "market://details?id=com.yumora.sproutstack&referrer=yumora");
    ASSERT_TRUE(Await([] { return !engine::UiDriver::CanTap("PromoCard/Card"); }));
    EXPECT_EQ(Hits("/track/impression/sprout"), 1);
    EXPECT_EQ(Hits("/track/click/sprout"), 1);

    ASSERT_TRUE(Await([] { return ZEVOV::IsRewardedReady("Revive", true); }));
    ZEVOV::ShowRewarded("Revive");
    ASSERT_TRUE(Await([] { return JournalCount("crossPromoNative", "WebViewRewarded.ShowRewarded") == 1; }));
    ASSERT_TRUE(Await([] { return engine::UiDriver::Shows("Tap to play"); }));
    ASSERT_TRUE(Await([] { return !engine::UiDriver::Shows("Tap to play"); }, 15));
    // The video's end counts a second after its close; until then the banner keeps out of its way.
    RunFor(1.5);
    ZEVOV::ShowBanner();
    ASSERT_TRUE(Await([] { return JournalCount("crossPromoNative", "WebViewBanner.ShowBanner") >= 1; }));
    ASSERT_TRUE(Await([] { return engine::UiDriver::CanTap("PromoBanner/Strip"); }));
}

TEST_F(FallbackAds, ShowAnAdAtTheNextLaunchFromAWarmCacheWithoutAWait) {
    Launch("queue: up", NO_FILL);
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(Tessel::CrossPromo::AdUnit::Interstitial); }));
    Launch("queue: up", NO_FILL);
    ZEVOV::StartZEVOV();
    ASSERT_TRUE(Await(ZEVOV::InitializationComplete));
    // The cached files answer at once, inside the downloader's work: no request, and no deadlock.
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(Tessel::CrossPromo::AdUnit::Interstitial); }, 5));
    EXPECT_EQ(Hits("/creatives/sprout_portrait.mp4") + Hits("/pages/interstitial.html"), 0);
    ZEVOV::ShowInterstitial("Level");
    ASSERT_TRUE(Await([] { return engine::UiDriver::Shows("Tap to play"); }, 5));
}

}  // namespace
}  // namespace Stavin::Jaxvale
