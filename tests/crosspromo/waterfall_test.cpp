#include "cross_promo_test.h"
#include "crosspromo/waterfall/cross_promo_waterfall_source.h"
#include "device/locale.h"
#include "device/system_info.h"
#include "engine/window/screen.h"
#include "service_layer/config/config_tools.h"
#include "service_layer/json/json.h"

namespace Tessel::CrossPromo {
namespace {

using test::CrossPromoTest;
using Waterfall = CrossPromoTest;

constexpr const char* QUEUE = "/api/runtime/queue";
// Slightly more than the three seconds between attempts, so that each run of this length passes
// one retry.
constexpr double RETRY_SECONDS = 3.05;

TEST_F(Waterfall, PostTheQueryWithItsKeysInOrderAndNullsForWhatIsUnknown) {
    Launch();
    ASSERT_TRUE(Await([] { return Hits(QUEUE) == 1; }));
    const base::Vec2i size = engine::Screen::size();
    const std::string country = device::Locale::Current().country;
    // The body is compared as text, so the order of the keys counts, and unknown ids must appear
    // as null instead of being left out. Doubled braces are literal ones for fmt. The country
    // fills both the country and the region, and the system name goes through Json so that it is
    // quoted and escaped as in the real body.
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
    // Refusing the id does not turn the field into null, as it is for the other ids that are
    // missing: a string in the usual form is still sent.
    EXPECT_EQ(base::Json::parse(server().LastQueueBody())["idfa"], "00000000-0000-0000-0000-000000000000");
}

TEST_F(Waterfall, RetryOnlyWhatTheServerMayAnswerLaterThreeTimesThreeSecondsApart) {
    struct Case {
        const char* state;
        int posts;
        const char* error;
    };
    // Only "failing" is worth another try and reaches three posts. A rejected query, a lost
    // connection, a timeout or an unreadable answer ends after one, and an empty answer is no
    // error at all.
    for (const Case& test :
         {Case{"failing", 3, "Could not fetch queue data after 3 failed attempts."},
          Case{"rejecting", 1, "Bad Request. No retry attempts will be made."}, Case{"empty", 1, nullptr},
          Case{"down", 1, "This usually means that there is no connection"},
          Case{"garbled", 1, "Can't deserialize as object"},
          Case{"hanging", 1, "This usually means that there is no connection"}}) {
        SCOPED_TRACE(test.state);
        Launch(fmt::format("queue: {}, hangSeconds: 1", test.state));
        ASSERT_TRUE(Await([] { return Hits(QUEUE) == 1; }));
        // Stops just short of the three seconds, so that a retry which comes too early shows up as
        // a second post.
        RunFor(2.9);
        Await([] { return true; });
        EXPECT_EQ(Hits(QUEUE), 1);
        // Four waits make 12.2 seconds. The second and third posts fall into the first two, and
        // the rest would reveal a fourth attempt.
        for (int wait = 0; wait < 4; ++wait) {
            RunFor(RETRY_SECONDS);
            Await([] { return true; });
        }
        EXPECT_EQ(Hits(QUEUE), test.posts);
        if (test.error) EXPECT_EQ(log.TakeErrors(test.error), 1);
        // Whatever the reason, a launch without usable queue data leaves the unit without an ad.
        EXPECT_FALSE(service().IsAdAvailable(AdUnit::Interstitial));
    }
}

TEST_F(Waterfall, ConvertItemsToEntriesWithTrackersAndTheStoreOfTheDevice) {
    // The item is built to test the choice of assets. One format name is in capitals, portrait and
    // landscape have separate videos, the HTML page exists only for landscape, the first banner
    // has an empty address, and there is nothing for rewarded ads.
    const QueueItem item = *Json::DeserializeFromString<QueueItem>(R"({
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

    // The last argument chooses landscape. With false, the portrait video is taken, and the host
    // page stays empty because the item's only HTML page is for landscape.
    const auto portrait = CrossPromoWaterfallSource::ConvertToWaterfallEntry(item, AdUnit::Interstitial, config, false);
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->contentAssetsUrl.at("video"), "https://c/portrait.mp4");
    EXPECT_EQ(portrait->hostAssetUrl, "");
    // The id and original name of the chosen asset are added to each tracking address, with the id
    // escaped: "a 1" becomes a%201. Trackers can therefore tell which creative was shown, and the
    // values depend on the asset picked above.
    EXPECT_EQ(portrait->impressionUrls, std::vector<std::string>{"https://t/i&af_ad_id=a%201&af_ad=portrait.mp4"});
    EXPECT_EQ(portrait->clickUrls, std::vector<std::string>{"https://t/c?x=1&af_ad_id=a%201&af_ad=portrait.mp4"});
    EXPECT_EQ(portrait->bundleId, "com.moss");
    // The entry is identified by the bundle id of its store target, "com.moss", and not by the
    // item's productId, "moss".
    EXPECT_EQ(portrait->internalId, "com.moss");
    EXPECT_EQ(portrait->vendorBundleId, "com.android.vending");
    // An empty source in the click target is replaced by a default one.
    EXPECT_EQ(portrait->utmSource, "stavin_crosspromo");
    EXPECT_TRUE(portrait->useDefaultPage);

    const auto landscape = CrossPromoWaterfallSource::ConvertToWaterfallEntry(item, AdUnit::Interstitial, config, true);
    EXPECT_EQ(landscape->contentAssetsUrl.at("video"), "https://c/land.mp4");
    EXPECT_EQ(landscape->hostAssetUrl, "https://c/page.html");

    const auto banner = CrossPromoWaterfallSource::ConvertToWaterfallEntry(item, AdUnit::Banner, config, false);
    // The banner's picture is stored under the same "video" key as the films. The HD asset has no
    // address, so the SD one is used, and the host page comes from the configuration instead of
    // the item.
    EXPECT_EQ(banner->contentAssetsUrl.at("video"), "https://c/b.png");
    EXPECT_EQ(banner->hostAssetUrl, "https://c/banner.html");
    // No asset of the item fits a rewarded ad, so there is no entry at all instead of one without
    // content.
    EXPECT_FALSE(CrossPromoWaterfallSource::ConvertToWaterfallEntry(item, AdUnit::Rewarded, config, false));

    config.emulateTargetStore = true;
    // The item has no Amazon target, so even on an emulated Amazon device the entry leads to
    // Google Play.
    config.emulatedTargetStore = EmulatedStore::AmazonApps;
    const auto amazon = CrossPromoWaterfallSource::ConvertToWaterfallEntry(item, AdUnit::Interstitial, config, false);
    EXPECT_EQ(amazon->vendorBundleId, "com.android.vending");
}

TEST_F(Waterfall, StopWaitingForTheServerWhenStopped) {
    Launch("queue: failing");
    ASSERT_TRUE(Await([] { return Hits(QUEUE) == 1; }));
    // Stopped while the first retry is still pending. The waits below last longer than all the
    // retries would need, and the number of posts must not grow.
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
    // Two seconds after the start the consent question is still open, and nothing may have been
    // posted yet.
    EXPECT_EQ(Hits(QUEUE), 0);
    // Info lines have to be visible before the tap, because the change of consent is logged while
    // it is being handled.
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
    // The decision leads to a single query: another two seconds bring no second post.
    EXPECT_EQ(Hits(QUEUE), 1);
}

TEST_F(Waterfall, HandTheMoreGamesPageToItsControllerWithTheGamesInTheOrderOfTheAnswer) {
    Launch();
    ConfigTools::ApplyPatch(R"({"CrossPromoWaterfallSourceConfigNode": {"queryForMoreGames": true}})", false);
    IWaterfallsSource& source = *service().WaterfallsSource();
    auto& controller = dynamic_cast<MoreGamesController&>(service().GetAdUnitController(AdUnit::MoreGames));
    // The launched source is already running without the More Games query. Restarting it after the
    // patch makes it ask for the page, and the controller is attached so that the answer has
    // somewhere to go.
    source.Deinitialize();
    source.Initialize([](AdUnit unit) { return &service().GetAdUnitController(unit); });
    dynamic_cast<IMoreGamesWaterfallSource&>(source).AttachMoreGamesController(&controller);
    ASSERT_TRUE(Await([&] { return !controller.contentUrl().empty(); }));
    EXPECT_TRUE(controller.contentUrl().ends_with("/pages/more_games.html"));
    std::vector<std::string> order;
    for (const auto& [bundleId, info] : controller.adInfos()) order.push_back(bundleId);
    // The games are kept as a list of pairs, so they stay in the order of the answer. A map sorted
    // by id could lose that order.
    EXPECT_EQ(order, sandbox::CrossPromoServerStandIn::BundleIds());
    EXPECT_EQ(controller.adInfos().at(2).second.vendorBundleId, "com.android.vending");
    // More Games is asked for at an address of its own, and the query, checked below, names no
    // other unit.
    EXPECT_EQ(Hits("/api/runtime/MoreGamesQueue"), 1);
    const auto& query = dynamic_cast<CrossPromoWaterfallSource&>(source).moreGamesSource()->lastQuery();
    EXPECT_EQ(query->adUnits, std::vector<std::string>{"moreGames"});
}

TEST_F(Waterfall, AskNothingWhenOnlyBannersAreWanted) {
    Launch();
    ASSERT_TRUE(Await([] { return Hits(QUEUE) == 1; }));
    // Switches off the other units of the ordinary query and leaves banners alone. Wanting banners
    // is not enough reason to ask the server.
    ConfigTools::ApplyPatch(R"({"CrossPromoWaterfallSourceConfigNode": {"queryForEmbeddedSquare": false,
        "queryForInterstitials": false, "queryForRewarded": false, "queryForInteractiveIcons": false}})",
                            false);
    // A separate source, created after the patch, so that it starts with the new settings. The one
    // post that is counted was made by the launched service.
    CrossPromoWaterfallSource source;
    source.Initialize([](AdUnit unit) { return &service().GetAdUnitController(unit); });
    RunFor(1);
    Await([] { return true; });
    EXPECT_EQ(Hits(QUEUE), 1);
    source.Deinitialize();
}

TEST_F(Waterfall, KeepTheQueuesWhenAnAnswerIsMalformedOrHasTheWrongShape) {
    Launch();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Interstitial); }));
    auto& source = dynamic_cast<CrossPromoWaterfallSource&>(*service().WaterfallsSource());
    // Remembers who the last good answer was for, to prove later that a bad one has not replaced
    // it.
    const std::string answeredFor = source.lastResponse()->productId;
    // In turn: text that breaks off, a string where a queue's list belongs, a number where an item
    // belongs, and a bare null. The last three are valid JSON, so it is their shape that has to be
    // refused.
    for (const char* body : {R"({"productId": "x", "queues": [)", R"({"queues": [{"adUnit": "banner", "queue": "x"}]})",
                             R"({"queues": [{"adUnit": "interstitial", "queue": [7]}]})", "null"}) {
        SCOPED_TRACE(body);
        // Goes past the network and hands the text straight to the parser. A refused answer is
        // dropped as a whole: the stored response and the ads that are ready both stay.
        source.ProcessQueueResponse(body);
        EXPECT_EQ(log.TakeErrors("[CPWaterfallSource] Can't deserialize as object"), 1);
        EXPECT_TRUE(service().IsAdAvailable(AdUnit::Interstitial));
        EXPECT_EQ(source.lastResponse()->productId, answeredFor);
    }
}

TEST_F(Waterfall, ReadAnAnswerWhoseObjectsAndListsAreMissingAsEmpty) {
    Launch("queue: empty");
    ASSERT_TRUE(Await([] { return Hits(QUEUE) == 1; }));
    // With no download slot, the made-up creatives of this answer stay in the queue and are never
    // requested.
    service().assetsDownloadManager().setMaximumActiveDownloads(0);
    auto& source = dynamic_cast<CrossPromoWaterfallSource&>(*service().WaterfallsSource());
    // Plain values of a list come before its objects.
    source.ProcessQueueResponse(R"({"queues": [null, {"adUnit": "banner"},
        {"adUnit": "interstitial", "queue": [{"productName": "Bare", "clickTargets": {"googlePlay": {"bundleId": "b"}},
            "assets": [{"url": "https://c/bare.mp4", "adUnitFormat": "videoInterstitialFormat"}]}, {}]}]})");
    const auto& queues = source.lastResponse()->queues;
    // The null is not dropped. It counts as a queue with an empty unit name, which makes three in
    // all.
    ASSERT_EQ(queues.size(), 3u);
    EXPECT_EQ(queues[0].adUnit, "");
    EXPECT_EQ(queues[1].adUnit, "banner");
    EXPECT_TRUE(queues[1].queue.empty());
    // The empty object becomes an item as well. It is the conversion that turns it away below,
    // because it has no asset to show.
    ASSERT_EQ(queues[2].queue.size(), 2u);
    const QueueItem& bare = queues[2].queue[0];
    EXPECT_FALSE(bare.clickTargets.amazonStore);
    const CrossPromoWaterfallSourceConfigNode config;
    const auto entry = CrossPromoWaterfallSource::ConvertToWaterfallEntry(bare, AdUnit::Interstitial, config, false);
    ASSERT_TRUE(entry);
    // The item has no productId, and none is needed: the id comes from the click target. Missing
    // analytics give empty lists of trackers, and the missing source gets the same default as an
    // empty one.
    EXPECT_EQ(entry->internalId, "b");
    EXPECT_TRUE(entry->impressionUrls.empty());
    EXPECT_TRUE(entry->clickUrls.empty());
    EXPECT_EQ(entry->webUrl, "");
    EXPECT_EQ(entry->utmSource, "stavin_crosspromo");
    EXPECT_FALSE(
        CrossPromoWaterfallSource::ConvertToWaterfallEntry(queues[2].queue[1], AdUnit::Interstitial, config, false));
    // The interstitials got the bare game; the banners, whose queue has no list, nothing.
    EXPECT_TRUE(service().GetAdUnitController(AdUnit::Interstitial).IsAvailable());
    EXPECT_FALSE(service().GetAdUnitController(AdUnit::Banner).IsAvailable());
}

TEST_F(Waterfall, ChooseTheStoreOfThePlatformAndFallBackToGooglePlay) {
    // Has targets for Google Play and Samsung but none for Amazon, so one of the three stores
    // below has to fall back.
    const QueueItem item = *Json::DeserializeFromString<QueueItem>(R"({"productName": "Moss",
        "assets": [{"url": "https://c/v.mp4", "adUnitFormat": "videoRewardedFormat"}],
        "clickTargets": {"googlePlay": {"bundleId": "com.moss"}, "samsungStore": {"bundleId": "sam.moss",
                         "url": "samsungapps://ProductDetail/sam.moss", "utmSource": "s"}}})");
    struct Case {
        EmulatedStore store;
        const char* platform;
        const char* storeApp;
        const char* vendor;
        const char* bundleId;
        // Number of log lines that the fallback adds: 1 when the device's store has no target,
        // otherwise 0.
        int defaultingLines;
    };
    Launch();
    ShowInfoLog();
    constexpr const char* GOOGLE_PLAY = "com.android.vending";
    constexpr const char* SAMSUNG = "com.sec.android.app.samsungapps";
    // For Amazon the device reports "amazon" and its own store app, yet the entry carries the
    // vendor and bundle id of Google Play, plus one log line. Samsung finds its own target and
    // takes "sam.moss" from it.
    for (const Case& test :
         {Case{EmulatedStore::GooglePlay, "android", GOOGLE_PLAY, GOOGLE_PLAY, "com.moss", 0},
          Case{EmulatedStore::AmazonApps, "amazon", "com.amazon.venezia", GOOGLE_PLAY, "com.moss", 1},
          Case{EmulatedStore::SamsungGalaxy, "samsung", SAMSUNG, SAMSUNG, "sam.moss", 0}}) {
        SCOPED_TRACE(test.platform);
        CrossPromoWaterfallSourceConfigNode config;
        config.emulateTargetStore = true;
        config.emulatedTargetStore = test.store;
        EXPECT_EQ(CrossPromoWaterfallSourceUtils::GetPlatformID(config), test.platform);
        EXPECT_EQ(CrossPromoWaterfallSourceUtils::GetVendorBundleId(config), test.storeApp);
        // Count does not clear the log, so lines from earlier cases are subtracted.
        const int before = log.Count("click targets for this platform were not included");
        const auto entry = CrossPromoWaterfallSource::ConvertToWaterfallEntry(item, AdUnit::Rewarded, config, false);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->vendorBundleId, test.vendor);
        EXPECT_EQ(entry->bundleId, test.bundleId);
        EXPECT_EQ(log.Count("click targets for this platform were not included") - before, test.defaultingLines);
    }
}

/// Takes what the More Games source hands on.
struct PageCatcher : IMoreGamesController {
    // A missing list is stored as an empty one. The call counter is what tells a delivery without
    // games from no delivery at all.
    void SetMoreGamesData(const std::string& url,
                          const std::optional<std::vector<std::pair<std::string, DisplayedAdInfo>>>& infos) override {
        ++calls;
        contentUrl = url;
        adInfos = infos.value_or(std::vector<std::pair<std::string, DisplayedAdInfo>>{});
    }

    int calls = 0;
    std::string contentUrl;
    std::vector<std::pair<std::string, DisplayedAdInfo>> adInfos;
};

TEST_F(Waterfall, PassTheMoreGamesPageWhenBothItAndTheControllerAreThere) {
    Launch();
    MoreGamesWaterfallSource source(base::MakeShared<CrossPromoWaterfallSourceConfigNode>());
    PageCatcher early;
    // Attached before there is any content, so nothing can be handed over yet. The single call
    // comes once the answer has been processed.
    source.AttachController(&early);
    source.OnContentFetched(R"({"htmlUrl": "https://h/more.html", "clickTargets": {
        "com.b": {"googlePlay": {"bundleId": "com.b"}}, "com.web": {"web": {"url": "https://w/"}},
        "com.a": {"googlePlay": {"bundleId": "com.a", "utmSource": ""}}},
        "analytics": {"com.a": {"onClick": [{"uri": "https://t/c?x=1"}], "onImpression": [{"uri": "https://t/i"}]}}})");
    // A game with just a web target is skipped with an error, while the others in the same answer
    // are kept.
    EXPECT_EQ(log.TakeErrors("There is missing a click target. The entry will be skipped!. ProductId: com.web"), 1);
    EXPECT_TRUE(source.contentFetched());
    EXPECT_EQ(early.calls, 1);

    PageCatcher late;
    // The content is already there, so a controller that comes late receives it during the
    // attaching, without a new request.
    source.AttachController(&late);
    ASSERT_EQ(late.calls, 1);
    EXPECT_EQ(late.contentUrl, "https://h/more.html");
    ASSERT_EQ(late.adInfos.size(), 2u);
    // The order is that of the click targets in the text, with com.b before com.a, and is not
    // sorted.
    EXPECT_EQ(late.adInfos[0].first, "com.b");
    EXPECT_TRUE(late.adInfos[0].second.clickTrackingUrls.empty());
    const DisplayedAdInfo& a = late.adInfos[1].second;
    EXPECT_EQ(a.bundleId, "com.a");
    // Here an empty source stays empty, and the tracking addresses below are passed on unchanged.
    // That differs from the ordinary conversion, which fills in a default and adds the creative's
    // id and name.
    EXPECT_EQ(a.utmSource, "");
    EXPECT_EQ(a.clickTrackingUrls, std::vector<std::string>{"https://t/c?x=1"});
    EXPECT_EQ(a.impressionTrackingUrls, std::vector<std::string>{"https://t/i"});

    // A number stands where a game's targets belong, so the whole answer is refused. The
    // controller is not called again and keeps the two games it has.
    source.OnContentFetched(R"({"htmlUrl": "https://h/other.html", "clickTargets": {"com.a": 5}})");
    EXPECT_EQ(log.TakeErrors("[MoreGames Waterfall Source]  Error deserializing response."), 1);
    EXPECT_EQ(late.calls, 1);
    EXPECT_EQ(late.adInfos.size(), 2u);
}

TEST(WaterfallRecords, WriteTheSignatureRequestAsCompactJsonAndAnswerWithAnEmptySignature) {
    // The version is not set here, so the "2.1" in the expected text comes from the record's own
    // default.
    const SignRequest request{
        .promotedAppId = "com.moss", .sourceAppId = "com.yumora", .adUnit = "interstitial", .fidelityType = 1};
    EXPECT_EQ(request.ToString(), R"({"promotedAppId":"com.moss","sourceAppId":"com.yumora","adUnit":"interstitial",)"
                                  R"("apiVersion":"2.1","fidelityType":1})");
    CrossPromoWaterfallSource source;
    base::Shared<IAdSignature> signature;
    // The source was never initialized and no frame runs, yet the callback must have been called
    // by the next line: the future is already complete when it is returned.
    source.GetSkAdNetworkSignatureAsync("com.moss", AdUnit::Interstitial, 1)
        .Then(nullptr, [&](const base::Shared<IAdSignature>& result) { signature = result; });
    // The caller gets a real object whose contents are empty, not null, so its methods can be
    // called without a check.
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->Signature(), "");
    EXPECT_EQ(signature->Timestamp(), 0);
}

}  // namespace
}  // namespace Tessel::CrossPromo
