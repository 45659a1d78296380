/*
 * Picks the ad to show for a placement and keeps files coming for the ones after it.
 * `QueueNextAdForDownload` hands the first ad that still lacks a request to the downloader, and a
 * failure leads back into it for a replacement. `GetNextReadyQueueElement` goes round the ads from
 * `_currentAdIndex` and remembers those passed over for a missing file; `Advance` moves the index
 * on. The filter runs while `_queueLock` is held, so it must not call back into the queue.
 */
#include "crosspromo/downloads/ad_queue.h"

#include <algorithm>

#include "crosspromo/downloads/assets_download_manager.h"
#include "service_layer/log/log.h"

namespace Tessel::CrossPromo {
namespace {

constexpr float DOWNLOAD_PRIORITY = 2;

}  // namespace

AdQueue::AdQueue(std::string placementId, AssetsDownloadManager& downloader, Filter canShow)
    : _placementId(std::move(placementId)), _downloader(downloader), _canShow(std::move(canShow)) {}

void AdQueue::Add(base::Shared<AdData> ad) {
    const std::scoped_lock lock(_queueLock);
    _queue.push_back(std::move(ad));
}

size_t AdQueue::size() const {
    const std::scoped_lock lock(_queueLock);
    return _queue.size();
}

int AdQueue::currentAdIndex() const {
    const std::scoped_lock lock(_queueLock);
    return _currentAdIndex;
}

bool AdQueue::CanShow(const AdData& ad) const {
    try {
        return !_canShow || _canShow(ad);
    } catch (const std::exception&) {
        return true;  // A filter that fails lets the ad through.
    }
}

void AdQueue::StartDownloadingAssets(int adsDownloadedInAdvance) {
    Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", _placementId);
    const int count = std::min<int>(adsDownloadedInAdvance, static_cast<int>(size()));
    // Each call finds a different ad, as the one before is by then attached to its requests or
    // marked as failed. With 5 ads that all need files and 3 in advance, the first three are
    // requested.
    for (int i = 0; i < count; ++i) QueueNextAdForDownload();
}

void AdQueue::QueueNextAdForDownload() {
    base::Shared<AdData> chosen;
    std::vector<Fetch> fetches;
    {
        const std::scoped_lock lock(_queueLock);
        for (const base::Shared<AdData>& ad : _queue) {
            if (ad->ContentAssetReady() && ad->HostAssetReady()) continue;
            if (ad->hasFailedDownload() || !CanShow(*ad)) continue;
            const bool needsContent = !ad->ContentAssetReady() && !ad->isAttached(true);
            const bool needsHost = !ad->HostAssetReady() && !ad->isAttached(false);
            // An ad that already waits on running requests needs nothing more.
            if (!needsContent && !needsHost) continue;
            if (needsContent) fetches.push_back({true, ad->remoteContentAssetUrl});
            if (needsHost) fetches.push_back({false, ad->remoteHostAssetUrl});
            chosen = ad;
            break;
        }
    }
    if (!chosen) return;
    // Outside the queue's lock: the downloader may call back at once.
    const std::weak_ptr<AdQueue> self = weak_from_this();
    for (const Fetch& fetch : fetches) {
        if (chosen->hasFailedDownload()) return;  // Its creative failed at once; the next ad is on its way.
        if (_downloader.HasFailed(fetch.url)) {
            // Another queue found this file missing: the ad is skipped, and the next one is fetched in its place.
            chosen->MarkDownloadFailed();
            // The recursion ends because each round marks one more ad as failed, and the scan
            // above passes over those.
            return QueueNextAdForDownload();
        }
        // A failure, also one at once, skips the ad and asks for the next.
        _downloader.QueueAssetDownload(fetch.url, fetch.isContent, chosen, DOWNLOAD_PRIORITY, [self] {
            // The request may keep this callback longer than the queue lives, so it holds a weak
            // pointer and does nothing once the queue is gone.
            if (const auto queue = self.lock()) queue->QueueNextAdForDownload();
        });
    }
}

// Needs `_queueLock` held and a valid index. The two flags only demand that the ad has such an
// address; whichever files it does name must be there in either case. `MissingFile` is kept apart
// from `Refused` because the caller records such ads to try them again.
AdQueue::Readiness AdQueue::ReadinessOf(size_t index, bool requireHost, bool requireContent) const {
    const AdData& ad = *_queue[index];
    if (requireHost && ad.remoteHostAssetUrl.empty()) return Readiness::Refused;
    if (requireContent && ad.remoteContentAssetUrl.empty()) return Readiness::Refused;
    if (!CanShow(ad)) return Readiness::Refused;
    if (!ad.ContentAssetReady() || !ad.HostAssetReady()) return Readiness::MissingFile;
    return Readiness::Ready;
}

base::Shared<AdData> AdQueue::GetNextReadyQueueElement(bool requireHostContent, bool requireAssetContent) {
    const std::scoped_lock lock(_queueLock);
    const auto isReady = [&](size_t index) {
        return ReadinessOf(index, requireHostContent, requireAssetContent) == Readiness::Ready;
    };
    // Once an ad has been ready this check is skipped for good. Until then the call ends here,
    // without moving the index or recording ads.
    if (!_isAnyAdReady) {
        for (size_t i = 0; i < _queue.size() && !_isAnyAdReady; ++i) _isAnyAdReady = isReady(i);
        if (!_isAnyAdReady) return nullptr;
    }
    // `Advance` counts up without a bound, so the index wraps here: with 3 ads, 3 becomes 0.
    if (_currentAdIndex >= static_cast<int>(_queue.size())) _currentAdIndex = 0;

    // Ads passed over earlier go first once their files are there, and the index stays put. If ad
    // 0 lacks a file and ad 1 is ready, the first call records 0 and returns 1; when the file of
    // ad 0 has arrived, the next call returns 0 with the index still at 1.
    for (auto recorded = _notReadyElements.begin(); recorded != _notReadyElements.end(); ++recorded) {
        const size_t index = *recorded;
        if (index < _queue.size() && isReady(index)) {
            _notReadyElements.erase(recorded);
            return _queue[index];
        }
    }
    for (size_t step = 0; step < _queue.size(); ++step) {
        const auto index = static_cast<size_t>(_currentAdIndex);
        // Recorded ads were tried just above; skipping them also keeps an index from being
        // recorded twice.
        if (std::ranges::find(_notReadyElements, index) == _notReadyElements.end()) {
            const Readiness readiness = ReadinessOf(index, requireHostContent, requireAssetContent);
            if (readiness == Readiness::Ready) return _queue[index];
            if (readiness == Readiness::MissingFile) _notReadyElements.push_back(index);
        }
        _currentAdIndex = (_currentAdIndex + 1) % static_cast<int>(_queue.size());
    }
    return nullptr;
}

void AdQueue::Advance() {
    {
        const std::scoped_lock lock(_queueLock);
        ++_currentAdIndex;
    }
    // Called after the lock is released, since it takes the same lock itself.
    QueueNextAdForDownload();
}

}  // namespace Tessel::CrossPromo
