#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/http.h"
#include "service_layer/util/file_utility.h"

namespace Tessel {

struct FileDownloaderStatusCode {
    enum Code : int {
        Success = 0,
        UnknownError = 1,
        Timeout = 2,
        FileSaveFailed = 100,
        NoSpaceOnDisk = 101,
        FileAlreadyExist = 102,
        BadWebRequest = 400,
        WebRequestCanceled = 401,
        ServerError = 500,
    };

    /// Empty for a number that is no code.
    static std::string GetMessage(int code);
    static int AnalyzeHttpStatusCode(int httpStatus);
};

/// Downloads one file over http or https. The file appears only once it is whole.
/// Make it with `base::MakeShared`: once started it keeps itself alive, and at its end it drops its handlers.
class FileDownloadRequest : public base::Object, public std::enable_shared_from_this<FileDownloadRequest> {
public:
    /// Milliseconds without progress.
    static constexpr int DEFAULT_TIMEOUT = 60'000;

    FileDownloadRequest(std::string url, const std::filesystem::path& destinationPath,
                        TargetDirectory target = TargetDirectory::Global, int timeout = DEFAULT_TIMEOUT);
    /// Saves under the address's own file name. Throws `ArgumentError` when it has none that is safe.
    FileDownloadRequest(const std::string& url, TargetDirectory target, int timeout = DEFAULT_TIMEOUT);

    /// The last part of the address's path.
    static std::string FileNameOf(std::string_view url);
    /// Ends every running download without a word to anybody: for the end of the application.
    static void AbandonAll();

    /// Starts it, once.
    void StartDownload();
    /// The request then fails as cancelled, in a later frame.
    void CancelDownload();

    const std::string& FileUrl() const { return _fileUrl; }
    const std::filesystem::path& DestinationPath() const { return _destinationPath; }
    /// From 0 to 1. It stays 0 while the server does not tell the size.
    float DownloadProgress() const { return _downloadProgress; }
    bool Completed() const { return _completed; }
    const std::string& Error() const { return _error; }
    /// A `FileDownloaderStatusCode`.
    int StatusCode() const { return _statusCode; }
    /// A header of the finished download, or empty.
    std::string ResponseHeader(std::string_view name) const { return _response.header(name); }

    bool OverwriteIfExists = false;
    /// Sends the events through `ThreadUtility`.
    bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;
    static inline bool DispatchEventsToMainThreadByDefault = false;

    base::Event<float> DownloadProgressChangedTo;
    base::Event<> DownloadProgressChanged;
    base::Event<> Succeded;
    base::Event<> Failed;
    base::Event<> Executed;  ///< After either of the two above.

private:
    bool PrepareDestination();
    void OnProgress(int64_t received, int64_t total);
    void OnResponse(const device::HttpResponse& response);
    void FailRequest(std::string message, int code);
    void Finish();
    void Dispatch(base::Action<> raise) const;
    void DropHandlers();

    std::string _fileUrl;
    std::filesystem::path _destinationPath;
    int _timeout;
    std::optional<device::HttpCall> _call;
    device::HttpResponse _response;
    std::string _error;
    int _statusCode = FileDownloaderStatusCode::Success;
    float _downloadProgress = 0;
    bool _completed = false;
};

}  // namespace Tessel
