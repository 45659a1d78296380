#pragma once

#include <chrono>
#include <optional>

#include <curl/curl.h>

#include "device/files.h"
#include "device/http.h"

namespace device {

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

    /// The answer, given how the exchange ended. A whole download takes its place now.
    HttpResponse Finish(CURLcode result);

private:
    using Clock = std::chrono::steady_clock;

    static size_t OnHeader(char* data, size_t, size_t size, void* self);
    static size_t OnBody(char* data, size_t, size_t size, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded);

    void SetMethodAndBody();
    void SetHeaders();
    int status() const;
    bool isDownloading() const;
    /// Runs `work` on the download's file; false, with the failure noted, when the disk refuses.
    bool WithFile(const std::function<void(AtomicFile&)>& work);

    HttpRequest _request;
    HttpResponse _response;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::optional<AtomicFile> _file;
    int64_t _received = 0;
    int64_t _moved = 0;
    Clock::time_point _lastMovement = Clock::now();
    char _errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace device
