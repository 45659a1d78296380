#include "cross_promo_test.h"
#include "crosspromo/waterfall/cross_promo_waterfall_source.h"
#include "device/locale.h"
#include "device/system_info.h"
#include "engine/window/screen.h"
#include "service_layer/config/config_tools.h"

namespace Tessel::CrossPromo {
namespace {

using test::CrossPromoTest;
using Waterfall = CrossPromoTest;

constexpr const char* QUEUE = "/api/runtime/queue";
constexpr double RETRY_SECONDS = 3.05;

TEST_F(Waterfall, PostTheQueryWithItsKeysInOrderAndNullsForWhatIsUnknown) {
    Launch();
    ASSERT_TRUE(Await([] { return Hits(QUEUE) == 1; }));
    const base::Vec2i size = engine::Screen::size();
    const std::string country = device::Locale::Current().country;
    const std::string expected = fmt::format(
        R"({{"productId":"{}","idfa":"7e57ad1d-0000-4000-8000-000000000001","idfv":null,"gaid":null,)"
        R"("userCountry":"{}","userRegion":"{}","resolution":{{"width":{},"height":{}}},"osType":"android",)"
        R"("osVersion":{},"deviceMemory":0,"userAgent":null,"supportedClickTargets":["android","web"],)"
        R"("adUnits":["banner","embedded","rewarded","interstitial","interactiveIcons"]}})",
        device::Application::identifier(), country, country, size.x, size.y,
        base::Json(device::SystemInfo::operatingSystem()).dump());
    EXPECT_EQ(server().LastQueueBody(), expected);
}

TEST_F(Waterfall, SendTheZeroIdWhenTheAdvertisingIdIsRefused) {
    Relaunch("{consent: accept, advertisingId: {limitAdTracking: true}, crossPromo: {queue: up}}");
    ASSERT_TRUE(Await([] { return Hits(QUEUE) == 1; }));
    EXPECT_EQ(base::Json::parse(server().LastQueueBody())["idfa"], "00000000-0000-0000-0000-000000000000");
}

TEST_F(Waterfall, RetryOnlyWhatTheServerMayAnswerLaterThreeTimesThreeSecondsApart) {
    struct Case {
        const char* state;
        int posts;
        const char* error;
    };
    for (const Case& test :
         {Case{"failing", 3, "Could not fetch queue data after 3 failed attempts."},
          Case{"rejecting", 1, "Bad Request. No retry attempts will be made."}, Case{"empty", 1, nullptr},
          Case{"down", 1, "This usually means that there is no connection"},
          Case{"garbled", 1, "Can't deserialize as object"},
          Case{"hanging", 1, "This usually means that there is no connection"}}) {
        SCOPED_TRACE(test.state);
        Launch(fmt::format("queue: {}, hangSeconds: 1", test.state));
        ASSERT_TRUE(Await([] { return Hits(QUEUE) == 1; }));
        RunFor(2.9);
        Await([] { return true; });
        EXPECT_EQ(Hits(QUEUE), 1);
        for (int wait = 0; wait < 4; ++wait) {
            RunFor(RETRY_SECONDS);
            Await([] { return true; });
        }
        EXPECT_EQ(Hits(QUEUE), test.posts);
        if (test.error) EXPECT_EQ(log.TakeErrors(test.error), 1);
        EXPECT_FALSE(service().IsAdAvailable(AdUnit::Interstitial));
    }
}

TEST_F(Waterfall, ConvertItemsToEntriesWithTrackersAndTheStoreOfTheDevice) {
    const base::Json item = base::Json::parse(R"({
        "productName": "Moss", "productId": "moss",
        "assets": [{"url": "https://c/portrait.mp4", "adUnitFormat": "VIDEOINTERSTITIALFORMAT", "assetId": "a 1",
                    "originalName": "portrait.mp4"},
                   {"url": "https://c/land.mp4", "adUnitFormat": "videoInterstitialFormatLandscape", "assetId": "a2",
                    "originalName": "land.mp4"},
                   {"url": "https://c/page.html", "adUnitFormat": "htmlInterstitialFormatLandscape"},
                   {"url": "", "adUnitFormat": "hdBannerFormat"},
                   {"url": "https://c/b.png", "adUnitFormat": "sdBannerFormat", "assetId": "b", "originalName": "b.png"}],
        "clickTargets": {"googlePlay": {"url": "", "useDefaultPage": true, "bundleId": "com.moss", "utmSource": ""}},
        "analytics": {"onImpression": [{"uri": "https://t/i", "method": "POST"}],
                      "onClick": [{"uri": "https://t/c?x=1"}]}})");
    CrossPromoWaterfallSourceConfigNode config;
    config.bannerHtmlContainer = "https://c/banner.html";

    const auto portrait = WaterfallProtocol::ConvertToWaterfallEntry(item, AdUnit::Interstitial, config, false);
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->contentAssetsUrl.at("video"), "https://c/portrait.mp4");
    EXPECT_EQ(portrait->hostAssetUrl, "");
    EXPECT_EQ(portrait->impressionUrls, std::vector<std::string>{"https://t/i&af_ad_id=a%201&af_ad=portrait.mp4"});
    EXPECT_EQ(portrait->clickUrls, std::vector<std::string>{"https://t/c?x=1&af_ad_id=a%201&af_ad=portrait.mp4"});
    EXPECT_EQ(portrait->bundleId, "com.moss");
    EXPECT_EQ(portrait->internalId, "com.moss");
    EXPECT_EQ(portrait->vendorBundleId, "com.android.vending");
    EXPECT_EQ(portrait->utmSource, "stavin_crosspromo");
    EXPECT_TRUE(portrait->useDefaultPage);

    const auto landscape = WaterfallProtocol::ConvertToWaterfallEntry(item, AdUnit::Interstitial, config, true);
    EXPECT_EQ(landscape->contentAssetsUrl.at("video"), "https://c/land.mp4");
    EXPECT_EQ(landscape->hostAssetUrl, "https://c/page.html");

    const auto banner = WaterfallProtocol::ConvertToWaterfallEntry(item, AdUnit::Banner, config, false);
    EXPECT_EQ(banner->contentAssetsUrl.at("video"), "https://c/b.png");
    EXPECT_EQ(banner->hostAssetUrl, "https://c/banner.html");
    EXPECT_FALSE(WaterfallProtocol::ConvertToWaterfallEntry(item, AdUnit::Rewarded, config, false));

    config.emulateTargetStore = true;
    config.emulatedTargetStore = EmulatedStore::AmazonApps;
    const auto amazon = WaterfallProtocol::ConvertToWaterfallEntry(item, AdUnit::Interstitial, config, false);
    EXPECT_EQ(amazon->vendorBundleId, "com.android.vending");
}

TEST_F(Waterfall, StopWaitingForTheServerWhenStopped) {
    Launch("queue: failing");
    ASSERT_TRUE(Await([] { return Hits(QUEUE) == 1; }));
    service().Deinitialize();
    for (int wait = 0; wait < 4; ++wait) {
        RunFor(RETRY_SECONDS);
        Await([] { return true; });
    }
    EXPECT_EQ(Hits(QUEUE), 1);
}

TEST_F(Waterfall, WaitForTheConsentAndAskOnceForEachDecision) {
    Relaunch("{consent: ask, crossPromo: {queue: up}}");
    RunFor(2);
    Await([] { return true; });
    EXPECT_EQ(Hits(QUEUE), 0);
    ShowInfoLog();
    ui.Tap("Accept");
    ASSERT_TRUE(Await([] { return Hits(QUEUE) == 1; }));
    EXPECT_EQ(log.Count("[CPWaterfallSource] Processing consent status change, new status is Granted"), 1);
    ASSERT_TRUE(Await([] { return service().IsAdAvailable<Interstitial>(); }));
    const base::Shared<Interstitial> ad = service().GetAd<Interstitial>();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->currentlyDisplayedAdInfo().placementIdentifier, "default");
    // Each converted entry is logged with its fields in the order of the record.
    EXPECT_GE(log.Count("[CPWaterfallSource] converted waterfall entry {\n  \"internalId\": "), 1);
    EXPECT_GE(log.Count("\"mediaType\": \"app\",\n  \"appStoreProductPageId\": "), 1);
    RunFor(2);
    Await([] { return true; });
    EXPECT_EQ(Hits(QUEUE), 1);
}

TEST_F(Waterfall, HandTheMoreGamesPageToItsControllerWithTheGamesInTheOrderOfTheAnswer) {
    Launch();
    ConfigTools::ApplyPatch(R"({"CrossPromoWaterfallSourceConfigNode": {"queryForMoreGames": true}})", false);
    IWaterfallsSource& source = *service().WaterfallsSource();
    source.Deinitialize();
    source.Initialize([](AdUnit unit) { return &service().GetAdUnitController(unit); });
    const auto& controller = dynamic_cast<MoreGamesController&>(service().GetAdUnitController(AdUnit::MoreGames));
    ASSERT_TRUE(Await([&] { return !controller.contentUrl().empty(); }));
    EXPECT_TRUE(controller.contentUrl().ends_with("/pages/more_games.html"));
    std::vector<std::string> order;
    for (const auto& [bundleId, info] : controller.adInfos()) order.push_back(bundleId);
    EXPECT_EQ(order, sandbox::CrossPromoServerStandIn::BundleIds());
    EXPECT_EQ(controller.adInfos().at(2).second.vendorBundleId, "com.android.vending");
    EXPECT_EQ(Hits("/api/runtime/MoreGamesQueue"), 1);
}

}  // namespace
}  // namespace Tessel::CrossPromo
