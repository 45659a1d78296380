#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "crosspromo/ad_records.h"

namespace Tessel::CrossPromo {

/// One queued ad. Shared between its queue and the download requests that fill it, and may outlive the queue.
class AdData : public StoreTarget {
public:
    static base::Shared<AdData> FromWaterfallEntry(const WaterfallEntry& entry);

    std::string internalIdentifier;
    std::string name;
    std::string remoteHostAssetUrl;
    std::string remoteContentAssetUrl;
    std::vector<std::string> impressionUrls;
    std::vector<std::string> clickUrls;
    std::string creationId;
    std::string mediaType;

    // Written by the downloader, read by the queue: each under this ad's own lock.
    std::string localContentAssetUrl() const;
    std::string localHostAssetUrl() const;
    void SetLocalPath(bool isContent, std::string path);
    /// A file of this ad could not be fetched, so it never becomes ready.
    bool hasFailedDownload() const;
    void MarkDownloadFailed();
    /// Whether the ad waits on a request for that file already.
    bool isAttached(bool isContent) const;
    void MarkAttached(bool isContent);

    bool HostAssetReady() const;
    bool ContentAssetReady() const;

private:
    mutable std::mutex _lock;
    std::string _localContentAssetUrl;
    std::string _localHostAssetUrl;
    bool _failed = false;
    bool _contentAttached = false;
    bool _hostAttached = false;
};

}  // namespace Tessel::CrossPromo
