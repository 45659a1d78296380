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
    /// Sent to the address asked for and to redirects within its scheme, host and port; never on to another.
    HttpHeaders headers;
    std::string body;
    /// Off: a redirect is the answer, with its status and `Location` header. On: up to 10 are followed; 301 and 302
    /// turn a POST into a GET without body, and 303 turns every method into one.
    bool followRedirects = true;
    /// Real seconds for the whole exchange, redirects included; at most a day.
    double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    /// Real seconds in which not a byte moves; 0 for no limit.
    double idleTimeoutSeconds = 60;
    /// When set, the body of a 2xx answer goes to this file, which appears only once it is whole.
    std::filesystem::path downloadTo;
    /// Called on the main thread as the body arrives. `total` is 0 when the server does not tell it.
    std::function<void(int64_t received, int64_t total)> onProgress;
    /// The longest body accepted, in memory or in `downloadTo`; a longer one fails as `TooLarge`.
    int64_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;

    static constexpr double DEFAULT_TIMEOUT_SECONDS = 120;
    /// Room for a cross-promotion video; the server's JSON answers are far smaller.
    static constexpr int64_t DEFAULT_MAX_BODY_BYTES = 64 << 20;
};

/// Why no whole answer arrived. An answer with an error status is not a failure of this kind.
enum class HttpFailure { None, BadRequest, Network, TimedOut, Cancelled, FileError, DiskFull, TooLarge };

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

    /// For tests, which reach nothing but this machine: from now on a request or a redirect for any other host fails
    /// as `BadRequest` before a byte is sent, and `onRefused` is told its origin, on the thread that refused it.
    /// Empty, lets every host be reached again. Outlasts the device.
    static void KeepToLoopback(std::function<void(const std::string& origin)> onRefused);

    /// Whether `host` (lower case, an IPv6 address in brackets) names this machine: "localhost", "[::1]" or four
    /// numbers of 127.0.0.0/8. A name such as "127.example" is not one, whatever its start says. The one rule for
    /// where a test may go and where plain http may carry the player's secrets.
    static bool IsLoopbackHost(std::string_view host);
    /// Whether the host of `url` names this machine, by the same rule; false for an address that cannot be read.
    static bool IsLoopbackAddress(const std::string& url);

private:
    friend class Device;
    static void Open();
    static void Close();
};

}  // namespace device
