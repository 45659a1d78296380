/*
 * Runs a file download from its start to its final event. StartDownload puts the request in the
 * running list, checks the destination and sends the HTTP call. The response, or an earlier
 * failure, leads to Finish, which marks the request completed, takes it off the list and raises
 * Succeded or Failed, then Executed. The list holds a shared pointer to each started request, so
 * the caller may let go of its own. Events can be raised before StartDownload returns, so handlers
 * have to be attached before it is called.
 */
#include "service_layer/services/downloads/file_download_request.h"

#include <vector>

#include "service_layer/core/exceptions.h"
#include "service_layer/log/log.h"
#include "service_layer/util/thread_utility.h"

namespace Tessel {
namespace {

namespace fs = std::filesystem;
using Status = FileDownloaderStatusCode;

constexpr double MILLISECONDS_PER_SECOND = 1000;

std::vector<std::shared_ptr<FileDownloadRequest>> running;

std::string SafeFileNameOf(std::string_view url) {
    std::string name = FileDownloadRequest::FileNameOf(url);
    if (!FileUtility::StaysInside(name)) throw ArgumentError("Expected an address that ends in a file name");
    return name;
}

}  // namespace

std::string FileDownloaderStatusCode::GetMessage(int code) {
    switch (code) {
        case Success: return "File has been successfully downloaded.";
        case UnknownError: return "Unknown file downloading error.";
        case Timeout: return "Request timed out.";
        case FileSaveFailed: return "Unknown error while saving file on disk.";
        case NoSpaceOnDisk: return "Not enough space on disk to save file.";
        case FileAlreadyExist:
            return "Destination target file exists. Set OverwriteIfExists to true, if you want to enable file "
                   "overwrites";
        case BadWebRequest: return "Invalid web request.";
        case WebRequestCanceled: return "Web request has been cancelled.";
        case ServerError: return "Unknown server error.";
        default: return "";
    }
}

// Whatever lies outside 200 to 299 and 500 to 599 is a BadWebRequest: 503 gives ServerError, while
// 404, 302 and 0 give BadWebRequest.
int FileDownloaderStatusCode::AnalyzeHttpStatusCode(int httpStatus) {
    if (httpStatus >= 200 && httpStatus < 300) return Success;
    return httpStatus >= 500 && httpStatus < 600 ? ServerError : BadWebRequest;
}

FileDownloadRequest::FileDownloadRequest(std::string url, const fs::path& destinationPath, TargetDirectory target,
                                         int timeout)
    : _fileUrl(std::move(url)),
      _destinationPath(FileUtility::GetGlobalPathToFile(destinationPath, target)),
      _timeout(timeout) {}

FileDownloadRequest::FileDownloadRequest(const std::string& url, TargetDirectory target, int timeout)
    : FileDownloadRequest(url, SafeFileNameOf(url), target, timeout) {}

// Cuts off the query and fragment first, since they may contain slashes: "files/b.zip?from=a/c"
// gives "b.zip". Without a slash, rfind returns npos and adding 1 wraps to 0, so the whole text is
// the name. A trailing slash gives an empty name.
std::string FileDownloadRequest::FileNameOf(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    return std::string(url.substr(url.rfind('/') + 1));
}

void FileDownloadRequest::AbandonAll() {
    // The list is swapped for an empty one first, so a request that finishes while being cancelled
    // can't change it under the loop. Handlers go before the cancel, or they would still hear of
    // the failure.
    for (const auto& request : std::exchange(running, {})) {
        request->DropHandlers();
        request->CancelDownload();
    }
}

void FileDownloadRequest::StartDownload() {
    // Checking _call alone is not enough: a request refused by PrepareDestination has no call but
    // is already completed.
    if (_call || _completed) throw base::Error("A download is started only once");
    running.push_back(shared_from_this());
    if (!PrepareDestination()) return;
    // The timeout goes from milliseconds to seconds as a double: 1500 becomes 1.5, and a negative
    // value becomes 0.
    _call = device::Http::Send(
        {.url = _fileUrl,
         .idleTimeoutSeconds = std::max(_timeout, 0) / MILLISECONDS_PER_SECOND,
         .downloadTo = _destinationPath,
         .onProgress = base::WhileAlive(this, std::bind_front(&FileDownloadRequest::OnProgress, this))});
    _call->Then(this, std::bind_front(&FileDownloadRequest::OnResponse, this));
}

void FileDownloadRequest::CancelDownload() {
    if (_call) _call->Cancel();
}

bool FileDownloadRequest::PrepareDestination() {
    if (!OverwriteIfExists && FileUtility::FileExists(_destinationPath, TargetDirectory::Global)) {
        FailRequest(fmt::format("Destination target file ({0}) exists. Set OverwriteIfExists to true, if you want to "
                                "enable file overwrites.",
                                _destinationPath.string()),
                    Status::FileAlreadyExist);
        return false;
    }
    std::error_code error;
    // The error stays clear when there is no parent folder to create or it already exists.
    // Otherwise FailRequest has finished the request by the time false is returned.
    if (_destinationPath.has_parent_path()) fs::create_directories(_destinationPath.parent_path(), error);
    if (error == std::errc::no_space_on_device) {
        Log::ErrorFormat("Can't start download, because disk is full. HResult: {0}, Message: {1} ", error.value(),
                         error.message());
        FailRequest("There is no space on the disk.", Status::NoSpaceOnDisk);
    } else if (error) {
        FailRequest("IOException: " + error.message(), Status::UnknownError);
    }
    return !error;
}

void FileDownloadRequest::OnProgress(int64_t received, int64_t total) {
    if (_completed) return;
    // 250 of 1000 bytes gives 0.25. Without a positive total the value stays as it was, but the
    // events are still raised.
    if (total > 0) _downloadProgress = static_cast<float>(received) / static_cast<float>(total);
    Dispatch([self = shared_from_this(), progress = _downloadProgress] {
        self->DownloadProgressChanged.Raise();
        self->DownloadProgressChangedTo.Raise(progress);
    });
}

void FileDownloadRequest::OnResponse(const device::HttpResponse& response) {
    _response = response;
    if (response.isSuccess()) return Finish();
    switch (response.failure) {
        case device::HttpFailure::TimedOut: return FailRequest("Request timed out.", Status::Timeout);
        case device::HttpFailure::Cancelled:
            return FailRequest("Request has been cancelled.", Status::WebRequestCanceled);
        case device::HttpFailure::DiskFull:
            Log::Error("Can't start download, because disk is full");
            return FailRequest("There is no space on the disk to download the file", Status::NoSpaceOnDisk);
        case device::HttpFailure::FileError:
            return FailRequest(fmt::format("Unhandled IO exception during file download.\n{0} ", response.error),
                               Status::FileSaveFailed);
        default: return FailRequest(response.error, Status::AnalyzeHttpStatusCode(response.status));
    }
}

void FileDownloadRequest::FailRequest(std::string message, int code) {
    // A failed response can carry a status from 200 to 299, which AnalyzeHttpStatusCode maps to
    // Success; kept as it is, it would make Finish raise Succeded. The code is set before the text
    // because an empty message is replaced by the one for that code.
    _statusCode = code == Status::Success ? Status::UnknownError : code;
    _error = message.empty() ? Status::GetMessage(_statusCode) : std::move(message);
    Finish();
}

void FileDownloadRequest::Finish() {
    _completed = true;
    // The captured pointer keeps the request alive after it leaves the list. Handlers are dropped
    // last, which also breaks the cycle when one of them holds the request.
    Dispatch([self = shared_from_this()] {
        std::erase(running, self);
        (self->_statusCode == Status::Success ? self->Succeded : self->Failed).Raise();
        self->Executed.Raise();
        self->DropHandlers();
    });
}

void FileDownloadRequest::Dispatch(base::Action<> raise) const {
    // Runs within the caller, so a refused destination raises Failed while StartDownload is still
    // running.
    if (!DispatchEventsInMainThread) return raise();
    ThreadUtility::ExecuteOnMainThread(std::move(raise));
}

void FileDownloadRequest::DropHandlers() {
    DownloadProgressChangedTo.Clear();
    for (base::Event<>* event : {&DownloadProgressChanged, &Succeded, &Failed, &Executed}) event->Clear();
}

}  // namespace Tessel
