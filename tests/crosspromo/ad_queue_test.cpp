/*
 * Drives an AdQueue on its own, without the services. Each test builds a downloader and a queue,
 * adds ads made by the helper and asks for the next ready one. The order of the calls matters, as
 * a later answer depends on what was skipped or advanced before.
 */
#include "crosspromo/downloads/ad_queue.h"

#include <gtest/gtest.h>

#include "crosspromo/downloads/assets_download_manager.h"

namespace Tessel::CrossPromo {
namespace {

base::Shared<AdData> Ad(const std::string& name, bool isReady) {
    auto ad = base::MakeShared<AdData>();
    ad->name = name;
    ad->internalIdentifier = "com." + name;
    ad->remoteContentAssetUrl = "https://c/" + name + ".mp4";
    // Ad("ready", true) gets the path /tmp/ready.mp4, though no file is written there; with false
    // the queue passes over the ad.
    if (isReady) ad->SetLocalPath(true, "/tmp/" + name + ".mp4");
    return ad;
}

TEST(AdQueue, ReturnTheReadyAdAfterOneThatIsNotAndTryTheSkippedOneFirstNextTime) {
    AssetsDownloadManager downloader;
    // The ad named installed is ready and first in line, so only this predicate keeps it from
    // being returned.
    AdQueue queue("default", downloader, [](const AdData& ad) { return ad.name != "installed"; });
    const auto waiting = Ad("waiting", false);
    queue.Add(Ad("installed", true));
    queue.Add(waiting);
    queue.Add(Ad("ready", true));

    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "ready");
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "ready");
    // The queue holds this same object, so the next call sees the change without a second Add.
    waiting->SetLocalPath(true, "/tmp/waiting.mp4");
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "waiting");
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "ready");
    // A host page that is required and absent rules every ad out.
    EXPECT_FALSE(queue.GetNextReadyQueueElement(true, true));
}

TEST(AdQueue, ReportNothingWhileNoAdIsReadyAndWrapAroundAfterTheLast) {
    AssetsDownloadManager downloader;
    AdQueue queue("default", downloader, nullptr);
    EXPECT_FALSE(queue.IsNextAdAvailable(false, true));
    const auto first = Ad("first", false);
    queue.Add(first);
    queue.Add(Ad("second", true));
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "second");
    first->SetLocalPath(true, "/tmp/first.mp4");
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "first");
    downloader.setMaximumActiveDownloads(0);  // Advancing asks for no download: every ad is ready.
    queue.Advance();
    queue.Advance();
    // The index counts on past the two ads and is not wrapped back to 0 or 1.
    EXPECT_EQ(queue.currentAdIndex(), 3);
    EXPECT_EQ(queue.GetNextReadyQueueElement(false, true)->name, "first");
}

}  // namespace
}  // namespace Tessel::CrossPromo
