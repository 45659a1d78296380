#pragma once

#include <memory>
#include <string>

#include "base/event.h"

namespace Tessel {
class FileDownloadRequest;
}

namespace Tessel::Assets {

struct AssetsRequestStatusCode {
    enum Code : int {
        Success = 0,
        UnknownError = 1,
        ResourceSaveFailed = 100,
        NoSpaceOnDisk = 101,
        ResourceLoadFailed = 200,
        BadWebRequest = 400,
        WebRequestCanceled = 401,
        AlreadyDownloading = 402,
        ClientClosedRequest = 499,
        ServerError = 500,
    };

    /// Empty for a number that is no code.
    static std::string GetMessage(int code);
    /// Turns a `FileDownloaderStatusCode` into one of these.
    static int AnalyzeFileDownloaderStatusCode(int code);
};

class IAssetFileDownloadRequest;

/// Each may be empty. They run on the main thread, and at once when nothing has to be downloaded.
struct DownloadCallbacks {
    base::Action<float> progressChangedTo;
    base::Action<const IAssetFileDownloadRequest&> succeeded;
    base::Action<const IAssetFileDownloadRequest&> failed;
};

/// The download of one file into the cache.
class IAssetFileDownloadRequest {
public:
    virtual ~IAssetFileDownloadRequest() = default;

    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    /// An `AssetsRequestStatusCode`.
    int StatusCode() const { return _statusCode; }
    void SetStatusCode(int code) { _statusCode = code; }
    virtual std::string Error() const = 0;
    /// The file's absolute path. Its extension is known only once it is there.
    virtual std::string DestinationPath() const = 0;
    /// The same, relative to the persistent data folder; empty until the download has succeeded.
    virtual std::string DownloadedFileLocation() const = 0;
    virtual std::string FileUrl() const = 0;

    virtual void StartDownload(DownloadCallbacks callbacks = {}) = 0;
    virtual void CancelDownload() = 0;

private:
    int _statusCode = AssetsRequestStatusCode::Success;
};

/// What the cache holds stays until its successor is whole. Make it with `base::MakeShared`.
class AssetFileDownloadRequest : public IAssetFileDownloadRequest,
                                 public std::enable_shared_from_this<AssetFileDownloadRequest> {
public:
    /// `entry` names the place in the `Cache`; `timeout` is in milliseconds.
    AssetFileDownloadRequest(std::string url, std::string entry, uint32_t version, int timeout);

    bool IsDone() const override { return _isDone; }
    bool IsSuccessful() const override { return _isSuccessful; }
    std::string Error() const override { return _error; }
    std::string DestinationPath() const override;
    std::string DownloadedFileLocation() const override;
    std::string FileUrl() const override { return _url; }

    void StartDownload(DownloadCallbacks callbacks) override;
    void CancelDownload() override;
    /// Ends it without a transfer, with an `AssetsRequestStatusCode`, and calls back.
    void FinishAtOnce(int statusCode, const DownloadCallbacks& callbacks);

private:
    void OnTransferEnded(const DownloadCallbacks& callbacks);
    int StoreDownloadedFile();
    void Finalize(int statusCode, const DownloadCallbacks& callbacks);

    std::string _url;
    std::string _entry;
    std::string _scratchFile;
    uint32_t _version;
    int _timeout;
    std::shared_ptr<FileDownloadRequest> _fileDownloadRequest;
    std::string _error;
    bool _isDone = false;
    bool _isSuccessful = false;
};

/// Stands for a download that could not even be set up.
class FailedProcessingAssetFileDownloadRequest : public IAssetFileDownloadRequest {
public:
    explicit FailedProcessingAssetFileDownloadRequest(std::string url) : _url(std::move(url)) {}

    bool IsDone() const override { return true; }
    bool IsSuccessful() const override { return false; }
    std::string Error() const override { return "Request failed during processing."; }
    std::string DestinationPath() const override { return ""; }
    std::string DownloadedFileLocation() const override { return ""; }
    std::string FileUrl() const override { return _url; }

    void StartDownload(DownloadCallbacks /*callbacks*/) override {}
    void CancelDownload() override {}

private:
    std::string _url;
};

}  // namespace Tessel::Assets
