#pragma once

#include <chrono>
#include <optional>

#include <curl/curl.h>

#include "device/files.h"
#include "device/http.h"

namespace device {

/// Why `url` may not be reached, when `Http::KeepToLoopback` keeps requests to this machine and it names another host;
/// its holder has then been told. Any thread.
std::optional<std::string> LeavesLoopback(const std::string& url);

/// One request on the wire, and the answer as it grows. Lives on the network thread.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    CURL* handle() const { return _handle; }
    int64_t received() const { return _received; }
    /// The length that the server announced, or 0.
    int64_t total() const;
    bool hasStalled() const;

    /// When the exchange ended in a redirect that the request follows, turns this into the request for its target
    /// and gives true: the handle is then to be started again. False when the answer stands.
    bool FollowRedirect(CURLcode result);
    /// The answer, given how the exchange ended. A whole download takes its place now.
    HttpResponse Finish(CURLcode result);

private:
    using Clock = std::chrono::steady_clock;

    static size_t OnHeader(char* data, size_t, size_t size, void* self);
    static size_t OnBody(char* data, size_t, size_t size, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded);

    /// Sets the handle's options for `_request`, with what is left of the time.
    void Configure();
    void SetMethodAndBody();
    void SetHeaders();
    int status() const;
    bool isDownloading() const;
    /// Notes the failure and gives false, for curl to end the transfer.
    bool Refuse(HttpFailure failure, std::string error);
    /// Runs `work` on the download's file; false, with the failure noted, when the disk refuses.
    bool WithFile(const std::function<void(AtomicFile&)>& work);

    HttpRequest _request;
    HttpResponse _response;
    const Clock::time_point _started = Clock::now();
    int _redirects = 0;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::optional<AtomicFile> _file;
    int64_t _received = 0;
    int64_t _moved = 0;
    Clock::time_point _lastMovement = Clock::now();
    char _errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace device
