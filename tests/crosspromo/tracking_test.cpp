/*
 * Checks what surrounds a shown ad: building store links, downloading creatives, reporting
 * impressions and clicks to tracking addresses, and opening a page or store. Apart from the plain
 * link test, the tests launch with an empty queue and then drive the downloader or a target
 * directly with hand-made ad data. The work is asynchronous, so a test starts it, waits on a
 * future or a condition, and then compares what was left behind: hits on the server, links in the
 * device journal and lines in the log.
 */
#include "cross_promo_test.h"
#include "crosspromo/downloads/assets_download_manager.h"
#include "crosspromo/tracking/impression_and_click.h"
#include "device/journal.h"
#include "service_layer/core/exceptions.h"

namespace Tessel::CrossPromo {
namespace {

using test::CrossPromoTest;
using Tracking = CrossPromoTest;

// Reads the whole journal, so links opened earlier in the same test are still in the list. Callers
// therefore look at the last link or compare the length with an earlier one.
std::vector<std::string> OpenedLinks() {
    std::vector<std::string> links;
    for (const base::Json& args : device::Journal::Calls("links", "open")) links.push_back(args.at("url"));
    return links;
}

TEST(StoreLinks, NameTheStoreAndEscapeOnlyWhatBreaksTheLink) {
    struct Case {
        const char* bundleId;
        const char* vendor;
        const char* utm;
        const char* link;
    };
    // An empty source leaves out the utm_source part altogether. The last case shows that the two
    // inputs are treated differently: in the bundle id the space and # become %20 and %23, while
    // the source text goes in as it stands, with its = and & and a %20 that is not escaped twice.
    for (const Case& test : {
             Case{"com.a", "com.android.vending", "", "https://play.google.com/store/apps/details?id=com.a"},
             Case{"com.a", "com.amazon.venezia", "x", "https://www.amazon.com/gp/mas/dl/android?p=com.a&utm_source=x"},
             Case{"com.a", "com.sec.android.app.samsungapps", "", "samsungapps://ProductDetail/com.a"},
             Case{"com.a b#c", "com.android.vending", "u=1&v%20",
                  "https://play.google.com/store/apps/details?id=com.a%20b%23c&utm_source=u=1&v%20"},
         }) {
        EXPECT_EQ(AndroidStore::GetStoreLink(test.bundleId, test.vendor, test.utm), test.link);
    }
    // An app store that belongs to another platform is an error for the caller, not an empty link.
    EXPECT_THROW(AndroidStore::GetStoreLink("com.a", "com.apple.appstore", ""), ArgumentError);
}

TEST_F(Tracking, HalveThePriorityOfAWaitingRequestAndRunAtMostTheAllowedDownloads) {
    Launch("queue: empty");
    const std::string base = sdk::Get<sdk::ICrossPromoServers>().QueueServer();
    AssetsDownloadManager downloader;
    // With no slot allowed, nothing can start, so the request stays in the queue where its
    // priority can be read.
    downloader.setMaximumActiveDownloads(0);
    const std::string page = base + "/pages/banner.html";
    // The first ask stores 2, and each repeat for the same address halves it: 2, then 1, then 0.5.
    // A smaller number means an earlier turn.
    for (int ask = 0; ask < 3; ++ask) downloader.QueueAssetDownload(page, false, base::MakeShared<AdData>(), 2);
    EXPECT_EQ(downloader.QueuedPriority(page), 0.5f);

    downloader.setMaximumActiveDownloads(3);
    std::vector<base::Shared<AdData>> ads;
    for (const char* game : {"sprout", "pebble", "lantern"}) {
        for (const char* kind : {"_portrait.mp4", "_icon.png"}) {
            ads.push_back(base::MakeShared<AdData>());
            // Six creatives and the waiting page compete for three slots, so the limit must hold
            // after every single request, not just at the end.
            downloader.QueueAssetDownload(base + "/creatives/" + game + kind, true, ads.back(), 2);
            EXPECT_LE(downloader.activeDownloads(), 3);
        }
    }
    EXPECT_EQ(downloader.activeDownloads(), 3);
    // The page, asked for most, went first; the last creatives wait for a free slot.
    EXPECT_FALSE(downloader.IsQueued(page));
    const std::string last = base + "/creatives/lantern_icon.png";
    EXPECT_TRUE(downloader.IsQueued(last));
    // A request leaves the queue when its download starts, so an empty queue alone would not mean
    // that the files have arrived. Both conditions are needed before the local addresses are read.
    ASSERT_TRUE(Await([&] { return downloader.activeDownloads() == 0 && !downloader.IsQueued(last); }));
    for (const auto& ad : ads) EXPECT_FALSE(ad->localContentAssetUrl().empty());
}

TEST_F(Tracking, CallEveryImpressionAddressAndCountTheEmptyOnesWithoutSendingThem) {
    Launch("queue: empty");
    const std::string base = sdk::Get<sdk::ICrossPromoServers>().QueueServer();
    // The event outlives the test: the counter's subscription goes with it.
    struct Counter : base::Object {
        int raised = 0;
    } counter;
    DefaultImpressionTarget::Impression.Add(&counter, [&](const DisplayedAdInfo&) { ++counter.raised; });
    DisplayedAdInfo info;
    // The empty address in the middle must not stop the one behind it. The event is raised three
    // times, but just two requests reach the server.
    info.impressionTrackingUrls = {base + "/track/impression/a", "", base + "/track/impression/b"};
    DefaultImpressionTarget target;
    const base::Future<bool> result = target.ExecuteImpression(AdUnit::Interstitial, info);
    ASSERT_TRUE(Await([&] { return result.isReady(); }));
    EXPECT_TRUE(result.result());
    EXPECT_EQ(counter.raised, 3);
    EXPECT_EQ(Hits("/track/impression/a"), 1);
    EXPECT_EQ(Hits("/track/impression/b"), 1);

    info.impressionTrackingUrls = {base + "/no-such-tracker"};
    const base::Future<bool> failed = target.ExecuteImpression(AdUnit::Interstitial, info);
    ASSERT_TRUE(Await([&] { return failed.isReady(); }));
    EXPECT_FALSE(failed.result());
    // One call makes three attempts at an address that the server does not know, and only then
    // does the future complete with false.
    EXPECT_EQ(Hits("/no-such-tracker"), 3);
}

TEST_F(Tracking, TrackOnlyTheFirstClickAddressOfAnAdWithAWebPageAndOpenThePage) {
    Launch("queue: empty");
    const std::string base = sdk::Get<sdk::ICrossPromoServers>().QueueServer();
    DisplayedAdInfo info;
    info.webUrl = base + "/games/pebble";
    info.clickTrackingUrls = {base + "/track/click/pebble?redirect=true", base + "/track/click-count/pebble"};
    ClickTargetUsingV3Waterfall target;
    target.Initialize();
    const base::Future<bool> result = target.ExecuteClick(AdUnit::Interstitial, info);
    ASSERT_TRUE(Await([&] { return result.isReady(); }));
    EXPECT_TRUE(result.result());
    EXPECT_EQ(Hits("/track/click/pebble"), 1);
    EXPECT_EQ(Hits("/track/click-count/pebble"), 0);
    EXPECT_EQ(OpenedLinks(), std::vector<std::string>{info.webUrl});

    // Once the page was opened, only the addresses that redirect are tracked again.
    info.webUrl.clear();
    // With the page address cleared and the ad marked as clicked, the store link below can only
    // come from the redirecting tracker, because this ad data names no bundle or store. The result
    // is false even though that link is opened.
    info.alreadyClicked = true;
    const base::Future<bool> again = target.ExecuteClick(AdUnit::Interstitial, info);
    ASSERT_TRUE(Await([&] { return again.isReady(); }));
    EXPECT_FALSE(again.result());
    EXPECT_EQ(Hits("/track/click/pebble"), 2);
    EXPECT_EQ(Hits("/track/click-count/pebble"), 0);
    EXPECT_EQ(OpenedLinks().back(), "market://details?id=com.yumora.pebbledrift&referrer=yumora");
}

TEST_F(Tracking, LogTheClickedAdWithEveryFieldInTheOrderOfItsRecord) {
    Launch("queue: empty");
    DisplayedAdInfo info;
    info.placementIdentifier = "default";
    info.creationId = "c1";
    info.promotedAppId = "com.yumora.moss";
    info.promotedAppName = "Moss";
    info.impressionTrackingUrls = {"https://t/i"};
    info.promotedMediaType = "app";
    info.bundleId = "com.yumora.moss";
    info.vendorBundleId = "com.android.vending";
    info.utmSource = "u";
    ShowInfoLog();
    ClickTargetUsingV3Waterfall target;
    target.Initialize();
    const base::Future<bool> result = target.ExecuteClick(AdUnit::Interstitial, info);
    ASSERT_TRUE(Await([&] { return result.isReady(); }));
    // The adjacent literals join into one line, so the check covers key order and spacing too.
    // Fields that were never set are still written, as empty strings, empty lists or false.
    EXPECT_EQ(
        log.Count(R"(opening store for {"placementIdentifier":"default","creationId":"c1",)"
                  R"("promotedAppId":"com.yumora.moss","promotedAppName":"Moss","clickTrackingUrls":[],)"
                  R"("impressionTrackingUrls":["https://t/i"],"promotedMediaType":"app",)"
                  R"("appStoreProductPageId":"","alternativeClickUrl":"","bundleId":"com.yumora.moss",)"
                  R"("vendorBundleId":"com.android.vending","appStoreId":"","useDefaultPage":false,)"
                  R"("storeUrl":"","webUrl":"","utmSource":"u","alreadyClicked":false,"alreadyImpressed":false})"),
        1);
}

TEST_F(Tracking, OpenOnlyWebAndStoreAddressesFromTheServer) {
    Launch("queue: empty");
    struct Case {
        const char* webUrl;
        const char* opened;  ///< Null when nothing may open.
    };
    // The first three schemes are refused. Among the accepted addresses, a space and braces are
    // escaped, the # that starts the fragment is kept, and %41 is neither decoded nor escaped a
    // second time.
    for (const Case& test : {Case{"javascript:alert(1)", nullptr}, Case{"file:///etc/passwd", nullptr},
                             Case{"intent://scan/#Intent;scheme=zxing;end", nullptr},
                             Case{"https://example.com/a#b", "https://example.com/a#b"},
                             Case{"https://example.com/a b?q={x}#c", "https://example.com/a%20b?q=%7Bx%7D#c"},
                             Case{"market://details?id=com.a&x=%41", "market://details?id=com.a&x=%41"}}) {
        SCOPED_TRACE(test.webUrl);
        // The journal keeps the links of the earlier cases, so each case is measured against the
        // length before its own click.
        const size_t openedBefore = OpenedLinks().size();
        DisplayedAdInfo info;
        info.webUrl = test.webUrl;
        ClickTargetUsingV3Waterfall target;
        target.Initialize();
        const base::Future<bool> result = target.ExecuteClick(AdUnit::Interstitial, info);
        ASSERT_TRUE(Await([&] { return result.isReady(); }));
        EXPECT_EQ(result.result(), test.opened != nullptr);
        // TakeErrors also removes what it counts; otherwise the second refused address would find
        // two errors here.
        EXPECT_EQ(log.TakeErrors("Refused to open a link"), test.opened ? 0 : 1);
        const std::vector<std::string> links = OpenedLinks();
        ASSERT_EQ(links.size(), openedBefore + (test.opened ? 1 : 0));
        if (test.opened) EXPECT_EQ(links.back(), test.opened);
    }
}

}  // namespace
}  // namespace Tessel::CrossPromo
