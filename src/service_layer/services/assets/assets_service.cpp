/*
 * Finds a source for each requested asset: a copy shipped with the game, the cache on disk or,
 * failing both, the server. A configured resource first goes through Resolve, whose result carries
 * the variant, its cache entry and a log title to the later steps; a temporary one is keyed by its
 * URL instead. Cache answers what is on disk and in which version, while request objects do the
 * loading or downloading and report back. _downloadRequests ties a cache entry to its latest
 * request, so that a second download of the same entry can be refused. OnInitialize has to run
 * first, because resolving and downloading read _configNode.
 */
#include "service_layer/services/assets/assets_service.h"

#include <set>

#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/log.h"
#include "service_layer/services/assets/asset_bundle.h"
#include "service_layer/services/assets/cache.h"

namespace Tessel::Assets {
namespace {

using base::MakeShared;
using base::Shared;
using Status = AssetsRequestStatusCode;

// Joins both parts with one slash, however many they bring along: "host/a//" and "/b.png" give
// "host/a/b.png".
std::string CombineUri(std::string_view server, std::string_view relativePath) {
    // Loading a shipped or cached copy does not come this far, so a server url is needed there
    // only once a download is built.
    if (server.empty()) throw ArgumentError("Server url cannot be empty.");
    while (server.ends_with('/')) server.remove_suffix(1);
    while (relativePath.starts_with('/')) relativePath.remove_prefix(1);
    return fmt::format("{}/{}", server, relativePath);
}

// The path is checked before the file system is asked about it. A shipped version 3 serves a
// required 2 or 3, but not 4.
bool IsShippedCopyUpToDate(const AssetsResourceVariant& variant) {
    return FileUtility::StaysInside(variant.streamingAssetsPath) &&
           variant.versionInStreamingAssets >= variant.requiredVersion &&
           FileUtility::FileExists(variant.streamingAssetsPath, TargetDirectory::StreamingAssets);
}

/// Logs why when there is none.
std::optional<std::string> TemporaryEntryFor(const std::string& url) {
    if (url.empty()) {
        Log::ErrorFormat("Invalid url `{0}`.", url);
        return std::nullopt;
    }
    // Nothing comes back when the name made from the URL would leave the folder. Callers get the
    // same empty result as for an empty URL, and the log tells the two apart.
    std::optional<std::string> entry = Cache::GetTemporaryPath(url);
    if (!entry) Log::WarningFormat("Cache processing failed `{0}`. This will result in a failed request.", url);
    return entry;
}

// Interface is deduced from the callbacks, so a caller names just the concrete request type. The
// other arguments go to its constructor.
template <class Request, class Interface, class... Args>
Shared<Request> MakeRequest(const LoadCallbacks<Interface>& callbacks, Args... args) {
    auto request = MakeShared<Request>(args...);
    if (callbacks.ended) request->Finished.Add(callbacks.ended);
    if (callbacks.progressUpdated) request->ProgressUpdated.Add(callbacks.progressUpdated);
    return request;
}

}  // namespace

void IAssetsService::Describe(base::TypeBuilder<IAssetsService>& type) {
    DescribeConfigurable(type, "assetsServiceType", "Tessel.Assets.AssetsService").Attribute(ESSENTIAL_SERVICE);
}

void AssetsService::Describe(base::TypeBuilder<AssetsService>& type) {
    type.Base<CoreService, AssetsModule>().Attribute(Requires<IEngineHostService>());
}

void AssetsService::OnInitialize() {
    // Has to come before ClearCache, which reads the resources and the retention time from this
    // node.
    _configNode = Core::Config()->GetOwnNode<AssetsConfigNode>();
    ClearCache();
}

void AssetsService::OnDeinitialize() {
    // Default variants do not survive a restart of the service; they have to be added again.
    _defaultVariants.clear();
    // Cancelled while the node is still set, so that a callback running meanwhile can still
    // resolve resources.
    CancelAllDownloads();
    _configNode = nullptr;
}

// The two passes use different tests. A configured entry is kept by its name, whatever its
// version; a temporary one is kept by the last access to its data file.
void AssetsService::ClearCache() {
    std::set<std::string> configured;
    for (const AssetsResource& resource : _configNode->resources) {
        for (const AssetsResourceVariant& variant : resource.GetVariants()) {
            try {
                // A name that leaves the cache throws. Catching it for each variant costs just
                // that variant, whereas one bad name would otherwise end the whole clean-up, and
                // with it OnInitialize.
                configured.insert(Cache::GetVariantCachePath(resource.identifier, variant.identifier));
            } catch (const ArgumentError& error) {
                Log::Warning(error.what());
            }
        }
    }
    for (const std::string& entry : Cache::GetFilesInDirectory(Cache::RESOURCES_RELATIVE_PATH)) {
        // Both sides are entries without extension, relative to the same folder, so plain string
        // comparison is enough.
        if (configured.contains(entry)) continue;
        // Logged before the deletion, because GetDataPath takes the extension from the meta file
        // that is about to go.
        Log::InfoFormat("Removed undefined assets resource from the cache: {0}", Cache::GetDataPath(entry));
        Cache::DeleteFile(entry, true);
    }

    // With a retention of 7 days, a file last used 8 days ago is removed and one used 6 days ago
    // stays.
    const base::DateTime oldestKept = base::DateTime::UtcNow() - _configNode->TemporaryResourcesRetentionTimeSpan();
    for (const std::string& entry : Cache::GetFilesInDirectory(Cache::TEMPORARY_FILES_RELATIVE_PATH)) {
        // An empty optional is never greater than or equal to a value, so an entry that has lost
        // its data file is removed as well.
        if (Cache::GetLastAccessTime(entry) >= oldestKept) continue;
        Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", Cache::GetDataPath(entry));
        Cache::DeleteFile(entry, false);
    }
}

void AssetsService::CancelAllDownloads() {
    // The map is emptied before the first cancel. A callback that starts another download then
    // inserts into the fresh map and cannot upset this loop.
    for (const auto& [entry, latest] : std::exchange(_downloadRequests, {})) {
        // The map does not own its requests; one that has been released gives null here and is
        // skipped.
        const auto request = latest.lock();
        if (request && request->State() == AssetRequestState::Downloading) request->CancelDownload();
    }
}

// The variant's own configuration replaces the common one as a whole once it has a url; single
// fields are not merged. The reference may point into the argument, so it must not outlive the
// variant passed in.
const AssetsServerConfig& AssetsService::GetServerConfig(const AssetsResourceVariant& variant) const {
    return variant.customServerConfig.url.empty() ? _configNode->serverConfig : variant.customServerConfig;
}

AssetsService::Resolved AssetsService::Resolve(const ResourceId& id) const {
    const AssetsResource& resource = _configNode->FindResource(id.resource);
    // Without a named variant the current default variants decide, so the same id can lead to
    // another cache entry after that list changes.
    const auto& variant = id.variant ? resource.GetVariant(*id.variant) : resource.GetDefaultVariant(_defaultVariants);
    std::string title = '"' + resource.identifier + '"';
    if (!variant.identifier.empty()) title += " variant \"" + variant.identifier + '"';
    // {"map", "hd"} gives the entry "AssetBundles/map/hd", and a variant with an empty identifier
    // gives "AssetBundles/map". A name that leaves the cache throws here, before anything is
    // loaded or deleted.
    return {variant, Cache::GetVariantCachePath(resource.identifier, variant.identifier), std::move(title)};
}

// Records stay in the map after their request has ended, so finding one proves little: the request
// must also be alive and still downloading.
Shared<AssetRequest> AssetsService::FindDownload(const Resolved& resource) const {
    const auto latest = _downloadRequests.find(resource.cacheEntry);
    const auto request = latest == _downloadRequests.end() ? nullptr : latest->second.lock();
    return request && request->State() == AssetRequestState::Downloading ? request : nullptr;
}

Shared<IAssetRequest> AssetsService::GetCurrentDownloadRequest(const ResourceId& id) const {
    // Null when nothing is being downloaded, which is what IsDownloadingResource tests for.
    return FindDownload(Resolve(id));
}

void AssetsService::CancelDownload(const ResourceId& id) {
    // The shared pointer keeps the request alive until its cancelling is done, even if a callback
    // drops the last other owner.
    if (const Shared<AssetRequest> request = FindDownload(Resolve(id))) return request->CancelDownload();
    Log::WarningFormat("There is no asset download request being active for the resource: {0}{1}.", id.resource,
                       id.variant ? " with variant " + *id.variant : "");
}

// Only looks and moves nothing: the former place that BringIntoCache also tries is not considered
// here.
bool AssetsService::IsResourceUpToDate(const ResourceId& id) const {
    const Resolved resource = Resolve(id);
    return IsShippedCopyUpToDate(resource.variant) ||
           Cache::IsCachedVersionUpToDate(resource.cacheEntry, resource.variant.requiredVersion);
}

// The shipped copy is not touched, so the resource can still count as up to date afterwards.
void AssetsService::DeleteCachedResource(const ResourceId& id) { Cache::DeleteFile(Resolve(id).cacheEntry, true); }

// Gives a path even when nothing is cached; without a readable meta file it is the bare entry with
// no extension.
std::string AssetsService::GetCachedResourcePath(const ResourceId& id) const {
    return Cache::GetAbsoluteDataPath(Resolve(id).cacheEntry);
}

// Builds the download without starting it. DownloadResource also uses one merely to report an
// outcome that is already known.
Shared<AssetFileDownloadRequest> AssetsService::MakeDownload(const Resolved& resource) const {
    const AssetsResourceVariant& variant = resource.variant;
    return MakeShared<AssetFileDownloadRequest>(CombineUri(GetServerConfig(variant).url, variant.serverRelativePath),
                                                resource.cacheEntry, variant.requiredVersion, _configNode->timeout);
}

bool AssetsService::BringIntoCache(const Resolved& resource) {
    const AssetsResourceVariant& variant = resource.variant;
    if (Cache::IsCachedVersionUpToDate(resource.cacheEntry, variant.requiredVersion)) return true;
    // The former place is derived from the server path, so without one there is nowhere else to
    // look.
    if (variant.serverRelativePath.empty()) return false;
    const std::string formerEntry = Cache::GetFilePathInCache(variant.serverRelativePath);
    // A former copy that is too old is not worth moving, since it would have to be downloaded
    // again anyway.
    if (!Cache::IsCachedVersionUpToDate(formerEntry, variant.requiredVersion)) return false;
    Log::InfoFormat("Moving resource {0} to the new path...", resource.title);
    // The renames inside MoveFile throw on failure, hence the guard.
    return base::Guarded("moving a cached file", nullptr, [&] { Cache::MoveFile(formerEntry, resource.cacheEntry); });
}

void AssetsService::StartDownload(const Shared<AssetRequest>& request, const Resolved& resource,
                                  DownloadCallbacks callbacks) {
    Log::InfoFormat("Downloading resource {0} from remote server...", resource.title);
    // Recorded before the download starts, so a callback that runs during the start already finds
    // it. Both callers ask FindDownload first, so this replaces only a request that has ended.
    _downloadRequests[resource.cacheEntry] = request;
    request->Download(MakeDownload(resource), std::move(callbacks));
}

void AssetsService::DownloadResource(const ResourceId& id, DownloadCallbacks callbacks) {
    const Resolved resource = Resolve(id);
    if (IsShippedCopyUpToDate(resource.variant) || BringIntoCache(resource)) {
        // Nothing is fetched. The download object is ended on the spot, so the caller hears of
        // success through the same callbacks as after a real download.
        MakeDownload(resource)->FinishAtOnce(Status::Success, callbacks);
    } else if (FindDownload(resource)) {
        // The second caller is not joined to the running download; it can follow that one through
        // GetCurrentDownloadRequest.
        MakeDownload(resource)->FinishAtOnce(Status::AlreadyDownloading, callbacks);
    } else {
        StartDownload(MakeShared<AssetRequest>(), resource, std::move(callbacks));
    }
}

// Takes the first source that has the required version, and only the last branch uses the network.
void AssetsService::LoadResource(const Shared<AssetRequest>& request, const Resolved& resource) {
    const AssetsResourceVariant& variant = resource.variant;
    if (IsShippedCopyUpToDate(variant)) {
        // With 5 shipped and 4 required, the shipped copy is used. If the requirement later rises
        // to 5, that copy still passes, even if the server's version 5 differs from it.
        if (variant.versionInStreamingAssets > variant.requiredVersion) {
            Log::WarningFormat(
                "Resource {0} version in streaming assets is higher than required. It can cause unexpected error in "
                "future updates.",
                resource.title);
        }
        Log::InfoFormat("Loading resource {0} from streaming assets...", resource.title);
        request->LoadFromFile(
            FileUtility::GetGlobalPathToFile(variant.streamingAssetsPath, TargetDirectory::StreamingAssets));
    } else if (BringIntoCache(resource)) {
        Log::InfoFormat("Loading resource {0} from local cache...", resource.title);
        // The extension is known only to the meta file, so the entry itself would not do as a
        // path.
        request->LoadFromFile(Cache::GetAbsoluteDataPath(resource.cacheEntry));
    } else if (FindDownload(resource)) {
        // A load does not wait for the running download: it fails at once, and the caller has to
        // try again later.
        request->Fail(Status::AlreadyDownloading,
                      "Another request is already downloading the resource variant. Check if any request is "
                      "downloading the variant before starting the download. ");
    } else {
        // No download callbacks are needed, because the caller's were attached to the request by
        // MakeRequest.
        StartDownload(request, resource, {});
    }
}

Shared<ITextureRequest> AssetsService::LoadTexture(const ResourceId& id, LoadCallbacks<ITextureRequest> callbacks) {
    const auto request = MakeRequest<TextureRequest>(callbacks, TextureLoadArgs());
    // An unknown resource throws from Resolve, so the caller gets an exception and not a failed
    // request.
    LoadResource(request, Resolve(id));
    return request;
}

Shared<IBundleRequest> AssetsService::LoadBundle(const ResourceId& id, LoadCallbacks<IBundleRequest> callbacks) {
    const Resolved resource = Resolve(id);
    const auto request = MakeRequest<BundleRequest>(callbacks);
    // The search goes by resourceName and comes before any look at versions or files.
    if (const Shared<AssetBundle> loaded = AssetBundle::FindLoaded(resource.variant.resourceName)) {
        Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", loaded->name());
        request->FinishWith(loaded);
    } else {
        LoadResource(request, resource);
    }
    return request;
}

void AssetsService::DownloadTemporaryResource(const std::string& url, uint32_t resourceVersion,
                                              DownloadCallbacks callbacks) {
    const std::optional<std::string> entry = TemporaryEntryFor(url);
    if (!entry) {
        // Progress is reported as complete before the failure, so a progress display does not stay
        // unfinished.
        if (callbacks.progressChangedTo) callbacks.progressChangedTo(1);
        if (callbacks.failed) callbacks.failed(FailedProcessingAssetFileDownloadRequest(url));
        return;
    }
    const auto download = MakeShared<AssetFileDownloadRequest>(url, *entry, resourceVersion, _configNode->timeout);
    if (Cache::IsCachedUrlUpToDate(url, resourceVersion)) return download->FinishAtOnce(Status::Success, callbacks);
    Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
    // Not recorded in _downloadRequests, which is why CancelAllDownloads does not reach it.
    download->StartDownload(std::move(callbacks));
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url, uint32_t resourceVersion) const {
    return Cache::IsCachedUrlUpToDate(url, resourceVersion);
}

void AssetsService::DeleteTemporaryResource(const std::string& url) {
    if (const auto entry = Cache::GetTemporaryPath(url)) Cache::DeleteFile(*entry, true);
}

std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(const std::string& url) const {
    const std::optional<std::string> entry = Cache::GetTemporaryPath(url);
    // The version is not compared, so the path may lead to an older copy;
    // IsTemporaryResourceUpToDate answers that question.
    if (!entry || !Cache::ReadFileMeta(*entry)) return std::nullopt;
    return Cache::GetAbsoluteDataPath(*entry);
}

// Takes a plain reference, since nothing is recorded here; LoadResource needs the shared pointer
// for its map.
void AssetsService::LoadTemporaryResource(AssetRequest& request, const std::string& url, uint32_t version) const {
    const std::optional<std::string> entry = TemporaryEntryFor(url);
    if (!entry) {
        // The failed download is made just for its error text.
        request.Fail(Status::BadWebRequest, FailedProcessingAssetFileDownloadRequest(url).Error());
    } else if (Cache::IsCachedUrlUpToDate(url, version)) {
        Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, Cache::GetDataPath(*entry));
        request.LoadFromFile(Cache::GetAbsoluteDataPath(*entry));
    } else {
        Log::InfoFormat("Will download resource '{0}' from remote server.", url);
        request.Download(MakeShared<AssetFileDownloadRequest>(url, *entry, version, _configNode->timeout), {});
    }
}

Shared<ITextureRequest> AssetsService::LoadTemporaryTexture(const std::string& url, uint32_t resourceVersion,
                                                            LoadCallbacks<ITextureRequest> callbacks,
                                                            TextureLoadArgs args) {
    const auto request = MakeRequest<TextureRequest>(callbacks, args);
    LoadTemporaryResource(*request, url, resourceVersion);
    return request;
}

// Does not search the bundles in memory as LoadBundle does, because a URL comes without a
// configured resourceName.
Shared<IBundleRequest> AssetsService::LoadTemporaryBundle(const std::string& url, uint32_t resourceVersion,
                                                          LoadCallbacks<IBundleRequest> callbacks) {
    const auto request = MakeRequest<BundleRequest>(callbacks);
    LoadTemporaryResource(*request, url, resourceVersion);
    return request;
}

}  // namespace Tessel::Assets
