/*
 * Turns a waterfall entry into an ad and records, under the ad's own lock, which of its files have
 * arrived, failed or been asked for. The remote addresses are filled in once and read without the
 * lock, so they must not change after the ad is shared. No other lock is taken while this one is
 * held, so callers may hold theirs.
 */
#include "crosspromo/downloads/ad_data.h"

namespace Tessel::CrossPromo {

base::Shared<AdData> AdData::FromWaterfallEntry(const WaterfallEntry& entry) {
    auto ad = base::MakeShared<AdData>();
    ad->internalIdentifier = entry.internalId;
    ad->name = entry.displayName;
    ad->remoteHostAssetUrl = entry.hostAssetUrl;
    // Without a "video" entry the address stays empty, and `ContentAssetReady` then counts the
    // content as ready.
    if (const auto video = entry.contentAssetsUrl.find("video"); video != entry.contentAssetsUrl.end()) {
        ad->remoteContentAssetUrl = video->second;
    }
    ad->impressionUrls = entry.impressionUrls;
    ad->clickUrls = entry.clickUrls;
    ad->creationId = entry.creationId;
    ad->mediaType = entry.mediaType;
    static_cast<StoreTarget&>(*ad) = entry;
    return ad;
}

std::string AdData::localContentAssetUrl() const {
    const std::scoped_lock lock(_lock);
    return _localContentAssetUrl;
}

std::string AdData::localHostAssetUrl() const {
    const std::scoped_lock lock(_lock);
    return _localHostAssetUrl;
}

void AdData::SetLocalPath(bool isContent, std::string path) {
    const std::scoped_lock lock(_lock);
    (isContent ? _localContentAssetUrl : _localHostAssetUrl) = std::move(path);
}

bool AdData::hasFailedDownload() const {
    const std::scoped_lock lock(_lock);
    return _failed;
}

void AdData::MarkDownloadFailed() {
    const std::scoped_lock lock(_lock);
    _failed = true;
}

bool AdData::isAttached(bool isContent) const {
    const std::scoped_lock lock(_lock);
    return isContent ? _contentAttached : _hostAttached;
}

void AdData::MarkAttached(bool isContent) {
    const std::scoped_lock lock(_lock);
    (isContent ? _contentAttached : _hostAttached) = true;
}

// The getter takes `_lock` itself, so this must not run with it held: the mutex is not recursive.
bool AdData::HostAssetReady() const { return remoteHostAssetUrl.empty() || !localHostAssetUrl().empty(); }

bool AdData::ContentAssetReady() const { return remoteContentAssetUrl.empty() || !localContentAssetUrl().empty(); }

}  // namespace Tessel::CrossPromo
