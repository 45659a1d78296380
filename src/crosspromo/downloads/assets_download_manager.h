#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/priority_queue.h"
#include "crosspromo/downloads/ad_data.h"

namespace Tessel::CrossPromo {

namespace Downloads {

/// One file, by its remote address. Requests are never forgotten while the service lives.
struct AssetRequest {
    std::string remoteUrl;
    std::string localUrl;  ///< Empty until downloaded.
    bool isContent = false;
    bool isBeingDownloaded = false;
    bool hasFailed = false;
    base::PriorityQueue<std::string>::Ticket ticket = 0;
    float priority = 0;
    std::vector<base::Shared<AdData>> elements;  ///< In arrival order.
    std::vector<std::function<void()>> onFailed;
};

}  // namespace Downloads

/// Fetches creatives and host pages through the assets service: one request an address, the lowest priority first,
/// at most `MaximumActiveDownloads` at once. Its own lock guards it; it starts downloads and calls back only outside
/// of it, as a cached file succeeds at once.
class AssetsDownloadManager {
public:
    /// Attaches `element` to the address's request, creating it when there is none. `onFailed` runs, outside every
    /// lock, when that file cannot be fetched; at once when it could not be before.
    void QueueAssetDownload(const std::string& remoteUrl, bool isContent, const base::Shared<AdData>& element,
                            float priority, std::function<void()> onFailed = nullptr);
    /// True only while the request waits in the priority queue.
    bool IsQueued(const std::string& remoteUrl) const;
    bool HasFailed(const std::string& remoteUrl) const;
    /// Empties the queue; running downloads finish as usual.
    void StopAllDownloads();

    int MaximumActiveDownloads() const;
    void setMaximumActiveDownloads(int value);
    int activeDownloads() const;
    /// The priority with which the request waits; none once it has left the queue.
    std::optional<float> QueuedPriority(const std::string& remoteUrl) const;

private:
    void ProcessNextQueueElement();
    void OnSucceeded(const std::string& url, const std::string& path);
    void OnFailed(const std::string& url, const std::string& error, int statusCode);

    mutable std::mutex _requestLock;
    std::map<std::string, Downloads::AssetRequest, std::less<>> _requests;
    base::PriorityQueue<std::string> _queue;
    int _activeDownloads = 0;
    int _maximumActiveDownloads = 3;
    /// Downloads that end after the downloader is gone find nobody.
    std::shared_ptr<AssetsDownloadManager*> _self = std::make_shared<AssetsDownloadManager*>(this);
};

}  // namespace Tessel::CrossPromo
