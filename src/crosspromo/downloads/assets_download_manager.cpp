/*
 * Shares one download among all ads that name the same address and limits how many run at once.
 * `QueueAssetDownload` attaches the ad to the address's request, and `ProcessNextQueueElement`
 * moves one waiting address to the assets service when a slot is free. The result comes back
 * through `OnSucceeded` or `OnFailed`, which update the request and its ads under `_requestLock`,
 * release it and start the next address. Finished and failed requests stay in `_requests`, so
 * later callers get their answer from there.
 */
#include "crosspromo/downloads/assets_download_manager.h"

#include "service_layer/core/core.h"
#include "service_layer/log/log.h"
#include "service_layer/services/assets/i_assets_service.h"

namespace Tessel::CrossPromo {
namespace {

constexpr uint32_t RESOURCE_VERSION = 1;

// Entries may be empty, because `onFailed` is optional.
void RunAll(const std::vector<std::function<void()>>& callbacks) {
    for (const auto& callback : callbacks) {
        if (callback) callback();
    }
}

}  // namespace

void AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, bool isContent,
                                               const base::Shared<AdData>& element, float priority,
                                               std::function<void()> onFailed) {
    // A download that failed before fails this caller too, outside the lock.
    std::function<void()> failedBefore;
    {
        const std::scoped_lock lock(_requestLock);
        // Marked for every outcome, so that the ad's queue does not ask for this file a second
        // time.
        element->MarkAttached(isContent);
        auto found = _requests.find(remoteUrl);
        if (found != _requests.end()) {
            Downloads::AssetRequest& request = found->second;
            request.elements.push_back(element);
            if (request.hasFailed) {
                element->MarkDownloadFailed();
                failedBefore = std::move(onFailed);
            } else {
                if (!request.localUrl.empty()) {
                    // The file is already here, so the ad gets its path at once and nothing is
                    // queued.
                    element->SetLocalPath(isContent, request.localUrl);
                } else if (!request.isBeingDownloaded) {
                    // Repeated interest moves a waiting request forward: 2, 1, 0.5, ...
                    request.priority = std::min(request.priority / 2, priority / 2);
                    // The request keeps its own copy of the priority because `QueuedPriority`
                    // reads it from there. A request waiting at 2 that is asked for again at 0.5
                    // moves to min(1, 0.25) = 0.25.
                    _queue.SetPriority(request.ticket, request.priority);
                }
                request.onFailed.push_back(std::move(onFailed));
            }
        } else {
            Downloads::AssetRequest& request = _requests[remoteUrl];
            request.remoteUrl = remoteUrl;
            request.isContent = isContent;
            request.priority = priority;
            request.elements.push_back(element);
            request.onFailed.push_back(std::move(onFailed));
            // The ticket is how the waiting entry is found again, to change its priority or to
            // tell whether it has left the queue.
            request.ticket = _queue.Push(remoteUrl, priority);
        }
    }
    // The callback may lead back into `HasFailed` or this method, which take the same lock and
    // would deadlock if it were still held.
    if (failedBefore) failedBefore();
    ProcessNextQueueElement();
}

bool AssetsDownloadManager::IsQueued(const std::string& remoteUrl) const {
    const std::scoped_lock lock(_requestLock);
    const auto found = _requests.find(remoteUrl);
    return found != _requests.end() && _queue.Contains(found->second.ticket);
}

bool AssetsDownloadManager::HasFailed(const std::string& remoteUrl) const {
    const std::scoped_lock lock(_requestLock);
    const auto found = _requests.find(remoteUrl);
    return found != _requests.end() && found->second.hasFailed;
}

std::optional<float> AssetsDownloadManager::QueuedPriority(const std::string& remoteUrl) const {
    const std::scoped_lock lock(_requestLock);
    const auto found = _requests.find(remoteUrl);
    if (found == _requests.end() || !_queue.Contains(found->second.ticket)) return std::nullopt;
    return found->second.priority;
}

void AssetsDownloadManager::StopAllDownloads() {
    const std::scoped_lock lock(_requestLock);
    _queue.Clear();
}

int AssetsDownloadManager::MaximumActiveDownloads() const {
    const std::scoped_lock lock(_requestLock);
    return _maximumActiveDownloads;
}

void AssetsDownloadManager::setMaximumActiveDownloads(int value) {
    const std::scoped_lock lock(_requestLock);
    // Takes effect when the next download is about to start: a lower value stops none that are
    // running, and a higher one starts none by itself.
    _maximumActiveDownloads = value;
}

int AssetsDownloadManager::activeDownloads() const {
    const std::scoped_lock lock(_requestLock);
    return _activeDownloads;
}

void AssetsDownloadManager::ProcessNextQueueElement() {
    std::string url;
    {
        const std::scoped_lock lock(_requestLock);
        // Starts at most one download a call. The number running grows because each queued asset
        // makes a call, and it holds because each ending makes another. With a limit of 3 and five
        // new addresses, three start and the other two wait for a slot.
        if (_activeDownloads >= _maximumActiveDownloads || _queue.empty()) return;
        url = *_queue.Pop();
        // Counted under the same lock as the check above, so two threads cannot both take the last
        // slot.
        ++_activeDownloads;
        // `at` finds the request because entries are never removed from `_requests`. The flag
        // tells later callers that there is no waiting entry left to move forward.
        _requests.at(url).isBeingDownloaded = true;
    }
    // Outside the lock: a cached file, or an address that cannot be stored, calls back at once.
    const base::Ref<Assets::IAssetsService> assets = Core::GetService<Assets::IAssetsService>();
    if (!assets) {
        // Taking the failure path gives the slot back and goes on to the next address, so without
        // the service the waiting addresses fail one after another.
        OnFailed(url, "The assets service is not running.", Assets::AssetsRequestStatusCode::UnknownError);
        return;
    }
    Assets::DownloadCallbacks callbacks;
    const std::weak_ptr<AssetsDownloadManager*> self = _self;
    callbacks.succeeded = [self](const Assets::IAssetFileDownloadRequest& request) {
        if (const auto manager = self.lock()) (*manager)->OnSucceeded(request.FileUrl(), request.DestinationPath());
    };
    callbacks.failed = [self](const Assets::IAssetFileDownloadRequest& request) {
        if (const auto manager = self.lock())
            (*manager)->OnFailed(request.FileUrl(), request.Error(), request.StatusCode());
    };
    assets->DownloadTemporaryResource(url, RESOURCE_VERSION, std::move(callbacks));
}

void AssetsDownloadManager::OnSucceeded(const std::string& url, const std::string& path) {
    Log::InfoFormat("[CP] Received asset {0} {1}", url, path);
    {
        const std::scoped_lock lock(_requestLock);
        // The slot is given back even when no request matches; otherwise it would stay taken for
        // good.
        --_activeDownloads;
        const auto found = _requests.find(url);
        if (found == _requests.end()) {
            Log::WarningFormat("[CP] Could not find matching request for url {0}", url);
        } else {
            found->second.localUrl = path;
            // The file is here, so these failure callbacks have nothing left to report.
            found->second.onFailed.clear();
            for (const auto& element : found->second.elements) element->SetLocalPath(found->second.isContent, path);
        }
    }
    // Runs without the lock, since a cached file can bring control straight back into this method.
    ProcessNextQueueElement();
}

void AssetsDownloadManager::OnFailed(const std::string& url, const std::string& error, int statusCode) {
    std::vector<std::function<void()>> callbacks;
    {
        const std::scoped_lock lock(_requestLock);
        --_activeDownloads;
        if (const auto found = _requests.find(url); found != _requests.end()) {
            // Stays set, so the address is not tried again and later callers fail at once.
            found->second.hasFailed = true;
            for (const auto& element : found->second.elements) element->MarkDownloadFailed();
            // Taken out under the lock and run after it, so each callback runs once and may queue
            // new downloads.
            callbacks = std::exchange(found->second.onFailed, {});
        }
    }
    Log::ErrorFormat("[CP] Could not download asset {0} with error {1} status code {2}", url, error, statusCode);
    // The ads that waited for it are skipped from now on; their queues fetch the next ones.
    RunAll(callbacks);
    ProcessNextQueueElement();
}

}  // namespace Tessel::CrossPromo
