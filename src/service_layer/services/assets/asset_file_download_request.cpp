/*
 * Downloads a file into the cache by way of a scratch file. Starting sets up a transfer whose end
 * leads to `OnTransferEnded`, which translates the status, stores the scratch file under the entry
 * or deletes it, and passes the outcome to `Finalize`. `FinishAtOnce` reaches `Finalize` without a
 * transfer. There the final state is recorded before the caller hears of it.
 */
#include "service_layer/services/assets/asset_file_download_request.h"

#include "service_layer/log/log.h"
#include "service_layer/services/assets/cache.h"
#include "service_layer/services/downloads/file_download_request.h"

namespace Tessel::Assets {
namespace {

using Status = AssetsRequestStatusCode;

/// Keeps apart the scratch files of downloads that have the same destination.
int startedDownloads = 0;

// Compares the whole header value, letter case included; what is not listed gets no extension.
std::string ExtensionFor(std::string_view contentType) {
    if (contentType == "video/mp4") return ".mp4";
    if (contentType == "text/html") return ".html";
    if (contentType == "image/png") return ".png";
    if (contentType == "image/gif") return ".gif";
    if (contentType == "image/jpg" || contentType == "image/jpeg") return ".jpg";
    return "";
}

}  // namespace

std::string AssetsRequestStatusCode::GetMessage(int code) {
    switch (code) {
        case Success: return "Loading the resource has loaded successfully.";
        case UnknownError: return "Unknown assets request error.";
        case ResourceSaveFailed: return "Unknown error while saving the resource on disk.";
        case NoSpaceOnDisk: return "Not enough space on disk to save the resource.";
        case ResourceLoadFailed: return "Unknown error while loading the resource to memory.";
        case BadWebRequest: return "Invalid web request. Check settings of the resource variant in the config.";
        case WebRequestCanceled: return "Web request has been cancelled.";
        case AlreadyDownloading: return "Already downloading the assets resource by another request.";
        case ClientClosedRequest: return "Client closed the request.";
        case ServerError: return "Unknown server error.";
        default: return "";
    }
}

// The two ways in which a file cannot be written become one code. A negative code that is not
// listed passes through unchanged, so -3 would stay -3, while other unlisted ones become
// `UnknownError`.
int AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(int code) {
    switch (code) {
        case FileDownloaderStatusCode::Success: return Success;
        case FileDownloaderStatusCode::FileSaveFailed:
        case FileDownloaderStatusCode::FileAlreadyExist: return ResourceSaveFailed;
        case FileDownloaderStatusCode::NoSpaceOnDisk: return NoSpaceOnDisk;
        case FileDownloaderStatusCode::BadWebRequest: return BadWebRequest;
        case FileDownloaderStatusCode::WebRequestCanceled: return WebRequestCanceled;
        case FileDownloaderStatusCode::ServerError: return ServerError;
        default: return code < 0 ? code : UnknownError;
    }
}

AssetFileDownloadRequest::AssetFileDownloadRequest(std::string url, std::string entry, uint32_t version, int timeout)
    : _url(std::move(url)), _entry(std::move(entry)), _version(version), _timeout(timeout) {}

std::string AssetFileDownloadRequest::DestinationPath() const { return Cache::GetAbsoluteDataPath(_entry); }

std::string AssetFileDownloadRequest::DownloadedFileLocation() const {
    return _isSuccessful ? Cache::GetDataPath(_entry) : "";
}

// A request serves for one download. A second start, during the transfer or after the end, is
// logged and its callbacks are dropped without being called.
void AssetFileDownloadRequest::StartDownload(DownloadCallbacks callbacks) {
    if (_isDone) return Log::Error("The download process has already been finalized.");
    if (_fileDownloadRequest) return Log::Error("The download process has already been started");

    // The counter makes the name unique within this run: for the entry "a", the first download
    // writes to "a.download0" and the next to "a.download1".
    _scratchFile = fmt::format("{}.download{}", _entry, startedDownloads++);
    _fileDownloadRequest =
        std::make_shared<FileDownloadRequest>(_url, _scratchFile, Cache::CACHE_TARGET_DIRECTORY, _timeout);
    _fileDownloadRequest->OverwriteIfExists = true;
    _fileDownloadRequest->DispatchEventsInMainThread = true;
    if (callbacks.progressChangedTo) _fileDownloadRequest->DownloadProgressChangedTo.Add(callbacks.progressChangedTo);
    // The transfer holds this handler, and so this request, until it ends.
    _fileDownloadRequest->Executed.Add([self = shared_from_this(), callbacks] { self->OnTransferEnded(callbacks); });
    // Comes last, so that the options and handlers are in place before the transfer can raise an
    // event.
    _fileDownloadRequest->StartDownload();
}

// Passes the wish on and leaves `_isDone` alone: the request ends when the transfer reports its
// own end. Before the start it does nothing.
void AssetFileDownloadRequest::CancelDownload() {
    if (_fileDownloadRequest) _fileDownloadRequest->CancelDownload();
}

// Meant for a request that was never started, as it checks neither `_isDone` nor a running
// transfer. Progress goes to 1 first, so a listener sees it full before the closing callback.
void AssetFileDownloadRequest::FinishAtOnce(int statusCode, const DownloadCallbacks& callbacks) {
    if (callbacks.progressChangedTo) callbacks.progressChangedTo(1);
    Finalize(statusCode, callbacks);
}

void AssetFileDownloadRequest::OnTransferEnded(const DownloadCallbacks& callbacks) {
    // Taken over first, so that the transfer's own message wins over the general one that
    // `Finalize` fills in.
    _error = _fileDownloadRequest->Error();
    int statusCode = Status::AnalyzeFileDownloaderStatusCode(_fileDownloadRequest->StatusCode());
    if (statusCode == Status::Success) statusCode = StoreDownloadedFile();
    // Tests the code anew because storing may have turned a success into a failure; the scratch
    // file has to go in that case too.
    if (statusCode != Status::Success) Cache::DeleteFile(_scratchFile, true);
    Finalize(statusCode, callbacks);
}

// Moves on from a finished transfer to a cache entry, recording the version, the content type and
// the extension derived from it. A `std::runtime_error` ends here as a status code, so
// `OnTransferEnded` still cleans up and calls back.
int AssetFileDownloadRequest::StoreDownloadedFile() {
    const std::string contentType = _fileDownloadRequest->ResponseHeader("Content-Type");
    try {
        Cache::Store(_scratchFile, _entry, {_version, contentType, ExtensionFor(contentType)});
        return Status::Success;
    } catch (const std::runtime_error& error) {
        Log::ErrorFormat("Could not create meta file for asset '{0}' in version '{1}'. The file might be corrupted.",
                         _entry, _version);
        _error = error.what();
        return Status::ResourceSaveFailed;
    }
}

// Sets the whole state before calling back, because the callback gets this request and may read
// its status, error and location. One of `succeeded` and `failed` is chosen, and skipped if empty.
void AssetFileDownloadRequest::Finalize(int statusCode, const DownloadCallbacks& callbacks) {
    _isDone = true;
    _isSuccessful = statusCode == Status::Success;
    SetStatusCode(statusCode);
    if (!_isSuccessful && _error.empty()) _error = Status::GetMessage(statusCode);
    if (const auto& callback = _isSuccessful ? callbacks.succeeded : callbacks.failed) callback(*this);
}

}  // namespace Tessel::Assets
