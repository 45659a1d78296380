#pragma once

#include <string>
#include <vector>

#include "rewards/web/web_response.h"

namespace TavraSDK::WebRequests {

/// The rewards client's only way to the rewards server. It refuses what the connection, the sign-in or a rate limit
/// forbids, spaces concurrent requests half a second apart, and adds the bearer token. Main thread only.
///
/// A request goes only over https, or to a loopback address. The bearer goes only to the rewards server's own origin
/// (`MayCarrySecrets`), also after a redirect. Bodies and answers carry tokens, so they are never logged.
class RequestHandler {
public:
    enum class RequestType { GET, POST, PUT, DELETE, PATCH };

    /// One request sent within its rate limit.
    struct RequestData {
        RequestType requestType = RequestType::GET;
        std::string method;    ///< The path as the caller gave it, query included.
        bool isProbe = false;  ///< The connection watchdog's own entry, apart from other callers of its path.
    };

    /// Seconds that each request already in flight adds to the wait of a new one.
    static constexpr double SPACING_SECONDS = 0.5;
    /// Real seconds after which a request that has not been answered fails. Tests against a server that hangs
    /// shorten it, so that they need not wait as long as a player would.
    static inline double timeoutSeconds = 30;

    /// `path` is relative to the base address and may carry a query; `rateLimit` is in whole seconds. A connection
    /// check passes both the login and the connection gate.
    static WebCall DoGet(std::string path, int rateLimit, bool isConnectionCheck = false, bool requiresLogin = true);
    /// With `useBaseURL` false, `path` is the whole address.
    static WebCall DoPost(std::string path, const base::Json& payload, int rateLimit, bool useBaseURL = true);
    static WebCall DoPut(std::string path, int rateLimit);
    static WebCall DoDelete(std::string path, int rateLimit);
    static WebCall DoPatch(std::string path, const base::Json& payload, int rateLimit);

    /// The connection watchdog's probe: a connection check with a rate-limit entry of its own.
    static WebCall DoProbe(std::string path, int rateLimit);

    /// Requests within their rate limit, oldest first.
    static const std::vector<RequestData>& currentRequests();
    /// Requests past the gates whose answer has not arrived, those still waiting for their turn included.
    static int inFlight();
    /// Forgets the requests of this run, and with them their rate limits.
    static void Close();

private:
    struct Request;
    static WebCall Start(Request request);
    static bool Admit(const Request& request);
    static void Send(Request request, WebCall call);
};

}  // namespace TavraSDK::WebRequests
