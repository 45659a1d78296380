#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "crosspromo/downloads/ad_data.h"

namespace Tessel::CrossPromo {

class AssetsDownloadManager;

/// The ads of one placement, in server order: which one is ready, and which files to fetch ahead. Its own lock
/// guards it; it calls the downloader only outside of it.
class AdQueue : public std::enable_shared_from_this<AdQueue> {
public:
    using Filter = std::function<bool(const AdData&)>;

    /// `canShow` tells whether the game is not installed; `downloader` outlives the queue.
    AdQueue(std::string placementId, AssetsDownloadManager& downloader, Filter canShow);

    const std::string& placementId() const { return _placementId; }
    void Add(base::Shared<AdData> ad);
    size_t size() const;
    int currentAdIndex() const;

    void StartDownloadingAssets(int adsDownloadedInAdvance);
    /// Starts the downloads of the next ad that needs files.
    void QueueNextAdForDownload();
    base::Shared<AdData> GetNextReadyQueueElement(bool requireHostContent, bool requireAssetContent);
    bool IsNextAdAvailable(bool requireHostContent, bool requireAssetContent) {
        return GetNextReadyQueueElement(requireHostContent, requireAssetContent) != nullptr;
    }
    /// Moves on to the next ad and fetches one more.
    void Advance();

private:
    struct Fetch {
        bool isContent;
        std::string url;
    };

    enum class Readiness { Ready, MissingFile, Refused };
    Readiness ReadinessOf(size_t index, bool requireHost, bool requireContent) const;
    bool CanShow(const AdData& ad) const;

    std::string _placementId;
    AssetsDownloadManager& _downloader;
    Filter _canShow;
    mutable std::mutex _queueLock;
    std::vector<base::Shared<AdData>> _queue;
    int _currentAdIndex = 0;
    std::vector<size_t> _notReadyElements;
    bool _isAnyAdReady = false;
};

}  // namespace Tessel::CrossPromo
