#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/future.h"

namespace device {

enum class HttpMethod { Get, Post, Put, Patch, Delete };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  ///< Only http and https, also after a redirect.
    HttpHeaders headers;
    std::string body;
    bool followRedirects = true;
    /// Real seconds for the whole exchange; 0 for no limit.
    double timeoutSeconds = 0;
    /// Real seconds in which not a byte moves; 0 for no limit.
    double idleTimeoutSeconds = 60;
    /// When set, the body of a 2xx answer goes to this file, which appears only once it is whole.
    std::filesystem::path downloadTo;
    /// Called on the main thread as the body arrives. `total` is 0 when the server does not tell it.
    std::function<void(int64_t received, int64_t total)> onProgress;
};

/// Why no whole answer arrived. An answer with an error status is not a failure of this kind.
enum class HttpFailure { None, BadRequest, Network, TimedOut, Cancelled, FileError, DiskFull };

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    int status = 0;       ///< 0 when not even the head of an answer arrived.
    std::string error;    ///< In words, the failure or a status from 400 on; else empty.
    std::string url;      ///< Where the answer came from, after redirects.
    HttpHeaders headers;  ///< Those of the last answer.
    std::string body;

    /// A whole answer with a 2xx status.
    bool isSuccess() const { return failure == HttpFailure::None && status >= 200 && status < 300; }
    /// The first header of this name, in any letter case, or empty.
    std::string header(std::string_view name) const;
};

/// A request under way: `co_await` it, or use `Then`. Dropping it does not end the request.
class HttpCall : public base::Future<HttpResponse> {
public:
    /// Ends the request, which then completes as `Cancelled`. Does nothing when it is over already.
    void Cancel() const;

private:
    friend class Http;
    uint64_t _id = 0;
};

/// The HTTP client. Every request completes exactly once, on the main thread, in a later frame. Certificates are
/// verified. Main thread only.
class Http {
public:
    static HttpCall Send(HttpRequest request);
    static HttpCall Get(std::string url);
    static HttpCall PostJson(std::string url, std::string json);

    /// Blocks until no request is on the wire, or for at most `seconds`; false in that case. Lets a simulated clock
    /// keep in step with the network.
    static bool WaitUntilIdle(double seconds);

private:
    friend class Device;
    static void Open();
    static void Close();
};

}  // namespace device
