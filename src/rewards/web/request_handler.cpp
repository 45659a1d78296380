/*
 * Carries a rewards request from the verb methods to a completed WebCall. Start asks Admit whether
 * the request may go, then runs Send at once or after a delay; Send builds the HTTP request,
 * Exchange follows redirects, and Finish turns the last answer into a WebResponse. The list of
 * recent requests and the in-flight count are shared by these static methods without a lock, so
 * calls from more than one thread would corrupt them. A refused request completes before Start
 * returns.
 */
#include "rewards/web/request_handler.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "device/http.h"
#include "framework/timing/invoker.h"
#include "rewards/auth/player_api.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/connection_manager.h"
#include "rewards/web/origin.h"

namespace TavraSDK::WebRequests {

using Settings::TavraSettings;

// What a verb method tells Start about a request. Each method sets just the fields that differ
// from the defaults; since POST, PUT, DELETE and PATCH leave `requiresLogin` false, the login gate
// in Admit concerns callers of DoGet alone.
struct RequestHandler::Request {
    RequestType type = RequestType::GET;
    std::string path;
    // When unset, Send adds neither a body nor a Content-Type. An empty JSON object still counts
    // as a payload and is sent.
    std::optional<base::Json> payload;
    int rateLimit = 0;
    bool isConnectionCheck = false;
    bool requiresLogin = false;
    bool useBaseURL = true;
    bool isProbe = false;
};

namespace {

// The first send is not counted, so one request may be sent up to six times in all.
constexpr int MAX_REDIRECTS = 5;

std::vector<RequestHandler::RequestData> recentRequests;
// Raised once in Start for an admitted request and lowered once, either in Finish or where Send
// turns an address away. A new way out must lower it too, or later requests would wait longer than
// they need.
int inFlightCount = 0;

/// The debug trace before a request is sent.
void LogSending(RequestHandler::RequestType type, const std::string& address) {
    using enum RequestHandler::RequestType;
    switch (type) {
        case GET: return base::LogInfo("doing get to: {0}", address);
        case POST: return base::LogInfo("doing post to: {0}", address);
        case PUT: return base::LogInfo("doing put to: {0}", address);
        case DELETE: return base::LogInfo("doing delete to: {0}", address);
        case PATCH: return base::LogInfo("doing patch to: {0}", address);
    }
}

/// A query value that the log never shows: sign-in codes, prize codes, tokens, keys and signatures.
bool IsSecretName(std::string name) {
    // std::tolower is undefined for a negative char, hence the step through unsigned char.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Part of the name is enough: "accessToken" matches through "token". A harmless name such as
    // "keyboard" is hidden as well.
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"token", "code", "key", "signature", "secret", "password"},
        [&](std::string_view secret) { return name.find(secret) != std::string::npos; });
}

/// The address as the log may show it: the values of secret query entries are left out.
std::string Loggable(const std::string& address) {
    const size_t queryStart = address.find('?');
    if (queryStart == std::string::npos) return address;
    std::string shown = address.substr(0, queryStart + 1);
    size_t at = queryStart + 1;
    // The bound includes the end of the text, so an empty entry after a final '&' is still
    // handled; the last entry moves `at` past the end and stops the loop. "gifts?code=AB12&page=2"
    // becomes "gifts?code=(hidden)&page=2".
    while (at <= address.size()) {
        const size_t end = std::min(address.find('&', at), address.size());
        const std::string entry = address.substr(at, end - at);
        const size_t equals = entry.find('=');
        shown += equals != std::string::npos && IsSecretName(entry.substr(0, equals))
                     ? entry.substr(0, equals + 1) + "(hidden)"
                     : entry;
        if (end < address.size()) shown += '&';
        at = end + 1;
    }
    return shown;
}

device::HttpMethod MethodOf(RequestHandler::RequestType type) {
    using enum RequestHandler::RequestType;
    switch (type) {
        case GET: return device::HttpMethod::Get;
        case POST: return device::HttpMethod::Post;
        case PUT: return device::HttpMethod::Put;
        case DELETE: return device::HttpMethod::Delete;
        case PATCH: return device::HttpMethod::Patch;
    }
    return device::HttpMethod::Get;
}

/// A redirect's target, which may be relative to the address that sent it.
std::string Resolve(const std::string& from, const std::string& location) {
    if (location.find("://") != std::string::npos) return location;
    const Origin origin = Origin::Of(from);
    const size_t authorityStart = from.find("://") + 3;
    const size_t pathStart = from.find_first_of("/?#", authorityStart);
    const std::string root = from.substr(0, pathStart);
    // A target that starts with "//" names its own host and takes over just the scheme, so it must
    // be tested before the single "/".
    if (location.starts_with("//")) return origin.scheme + ":" + location;
    if (location.starts_with("/")) return root + location;
    // The path without query or fragment. From "/v1/users?x=1" it is "/v1/users"; cut after its
    // last slash and joined with the target "me", that gives "/v1/me".
    const std::string path =
        pathStart == std::string::npos ? "/" : from.substr(pathStart, from.find_first_of("?#", pathStart) - pathStart);
    return root + path.substr(0, path.rfind('/') + 1) + location;
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void RemoveHeader(device::HttpHeaders& headers, std::string_view name) {
    std::erase_if(headers, [&](const auto& header) { return header.first == name; });
}

WebResponse ReadAnswer(RequestHandler::RequestType type, const device::HttpResponse& answer) {
    if (answer.failure != device::HttpFailure::None || answer.status >= 400) {
        base::LogInfo("A rewards request failed: {}", answer.error.empty() ? "no answer" : answer.error);
        return WebResponse::Failure();
    }
    // Exchange passes a redirect on to here when it names no target or when the allowance is used
    // up.
    if (IsRedirect(answer.status)) {
        base::LogInfo("A rewards request was redirected too often, or nowhere");
        return WebResponse::Failure();
    }
    base::Json body = base::Json::object();
    // An empty 204 has nothing to parse and keeps the empty object. Any other answer must be JSON,
    // or the request fails.
    if (!(answer.status == 204 && answer.body.empty())) {
        body = base::TryParseJson(answer.body);
        if (body.is_discarded()) {
            base::LogInfo("A rewards answer with status {} is not JSON", answer.status);
            return WebResponse::Failure();
        }
    }
    // Another status below 400, such as 201, is no success, yet its parsed body is still handed to
    // the caller.
    const bool success = answer.status == 200 || (type == RequestHandler::RequestType::DELETE && answer.status == 204);
    return {.success = success, .response = std::move(body)};
}

void Finish(RequestHandler::RequestType type, const device::HttpResponse& answer, const WebCall& call) {
    // Lowered before the call completes, so that a callback which starts the next request no
    // longer counts this one as ahead of it.
    --inFlightCount;
    WebResponse response = ReadAnswer(type, answer);
    if (TavraSettings::_DebugMode()) base::LogInfo("got response: {}", response.success ? "True" : "False");
    call.Complete(std::move(response));
}

// Sends the request and calls itself for each redirect with one less in `redirectsLeft`. The
// changed request is carried along, so a bearer removed for one hop stays removed for the hops
// after it. `type` remains the caller's verb even when the method sent changes, because ReadAnswer
// judges success by it.
void Exchange(RequestHandler::RequestType type, device::HttpRequest request, int redirectsLeft, WebCall call) {
    const std::string from = request.url;
    device::Http::Send(request).Then(nullptr, [=](const device::HttpResponse& answer) mutable {
        const std::string location = answer.header("Location");
        if (!IsRedirect(answer.status) || location.empty() || redirectsLeft == 0) return Finish(type, answer, call);

        request.url = Resolve(from, location);
        // The bearer stays with the rewards server.
        if (!MayCarrySecrets(request.url, TavraSettings::baseUrl())) RemoveHeader(request.headers, "Authorization");
        // A 303 turns any method into GET, and 301 or 302 do so for POST; the body and its
        // Content-Type go with it. A PUT answered with 302 is repeated as a PUT, and 307 and 308
        // repeat method and body unchanged.
        if (answer.status == 303 ||
            (answer.status != 307 && answer.status != 308 && request.method == device::HttpMethod::Post)) {
            request.method = device::HttpMethod::Get;
            request.body.clear();
            RemoveHeader(request.headers, "Content-Type");
        }
        Exchange(type, std::move(request), redirectsLeft - 1, call);
    });
}

}  // namespace

WebCall RequestHandler::DoGet(std::string path, int rateLimit, bool isConnectionCheck, bool requiresLogin) {
    return Start({.type = RequestType::GET,
                  .path = std::move(path),
                  .rateLimit = rateLimit,
                  .isConnectionCheck = isConnectionCheck,
                  .requiresLogin = requiresLogin});
}

WebCall RequestHandler::DoPost(std::string path, const base::Json& payload, int rateLimit, bool useBaseURL) {
    return Start({.type = RequestType::POST,
                  .path = std::move(path),
                  .payload = payload,
                  .rateLimit = rateLimit,
                  .useBaseURL = useBaseURL});
}

WebCall RequestHandler::DoPut(std::string path, int rateLimit) {
    return Start({.type = RequestType::PUT, .path = std::move(path), .rateLimit = rateLimit});
}

WebCall RequestHandler::DoDelete(std::string path, int rateLimit) {
    return Start({.type = RequestType::DELETE, .path = std::move(path), .rateLimit = rateLimit});
}

WebCall RequestHandler::DoPatch(std::string path, const base::Json& payload, int rateLimit) {
    return Start({.type = RequestType::PATCH, .path = std::move(path), .payload = payload, .rateLimit = rateLimit});
}

WebCall RequestHandler::DoProbe(std::string path, int rateLimit) {
    return Start({.type = RequestType::GET,
                  .path = std::move(path),
                  .rateLimit = rateLimit,
                  .isConnectionCheck = true,
                  .isProbe = true});
}

void RequestHandler::Close() {
    recentRequests.clear();
    inFlightCount = 0;
}

// Refers to the live list, which changes with each admission and expiry; a caller that keeps
// entries must copy them.
const std::vector<RequestHandler::RequestData>& RequestHandler::currentRequests() { return recentRequests; }

int RequestHandler::inFlight() { return inFlightCount; }

// Decides whether a request may go and, if so, records it. The entry is added after all gates have
// passed, so a refused request neither starts nor extends a rate limit.
bool RequestHandler::Admit(const Request& request) {
    if (!request.isConnectionCheck) {
        if (request.requiresLogin && !Auth::PlayerAPI::isLoggedIn()) return false;
        if (!ConnectionManager::isConnectedWifi() || !ConnectionManager::isConnectedApi()) return false;
    }
    // The payload is not compared: two POSTs to the same path with different bodies count as the
    // same request. A probe and an ordinary GET of one path do not block each other.
    const auto same = [&](const RequestData& entry) {
        return entry.method == request.path && entry.requestType == request.type && entry.isProbe == request.isProbe;
    };
    if (std::ranges::any_of(recentRequests, same)) return false;

    recentRequests.push_back({request.type, request.path, request.isProbe});
    // Lifts the limit after `rateLimit`, whether or not the answer has come. The entry is captured
    // by copy and found again by its values, as the vector may have moved or lost elements by
    // then.
    QAL::CInvoker::InvokeDelayed(
        [entry = recentRequests.back()] {
            std::erase_if(recentRequests, [&](const RequestData& other) {
                return other.method == entry.method && other.requestType == entry.requestType &&
                       other.isProbe == entry.isProbe;
            });
        },
        static_cast<float>(request.rateLimit));
    return true;
}

WebCall RequestHandler::Start(Request request) {
    WebCall call;
    if (!Admit(request)) {
        call.Complete(WebResponse::Refusal());
        return call;
    }
    // Waiting requests count as well: with two ahead, the new one starts after 2 * 0.5 = 1 second,
    // and with none ahead it goes at once.
    const int ahead = inFlightCount++;
    if (ahead == 0) {
        Send(std::move(request), call);
    } else {
        QAL::CInvoker::InvokeDelayed([request = std::move(request), call]() mutable { Send(std::move(request), call); },
                                     static_cast<float>(ahead * SPACING_SECONDS));
    }
    return call;
}

// Runs when the request's turn comes, so a delayed request uses the base address and access token
// of that moment, not those of the call to Start.
void RequestHandler::Send(Request request, WebCall call) {
    const std::string address = request.useBaseURL ? TavraSettings::baseUrl() + request.path : request.path;
    if (!IsSafeTransport(address)) {
        base::LogWarning("A rewards request must go over https, not to '{}'", address);
        --inFlightCount;
        call.Complete(WebResponse::Failure());
        return;
    }
    if (request.type == RequestType::GET) base::LogInfo("Full Request: {0}", Loggable(address));
    if (TavraSettings::_DebugMode()) LogSending(request.type, Loggable(address));

    // The device layer must not follow redirects itself: Exchange has to see each one to decide
    // whether the bearer may go along.
    device::HttpRequest http{
        .method = MethodOf(request.type), .url = address, .followRedirects = false, .timeoutSeconds = timeoutSeconds};
    // A whole address of another server, such as a provider's redirect endpoint, gets no bearer.
    if (MayCarrySecrets(address, TavraSettings::baseUrl())) {
        http.headers.emplace_back("Authorization", "Bearer " + Auth::PlayerAPI::accessToken());
    }
    if (request.payload) {
        http.body = base::ToText(*request.payload);
        http.headers.emplace_back("Content-Type", "application/json");
    }
    Exchange(request.type, std::move(http), MAX_REDIRECTS, std::move(call));
}

}  // namespace TavraSDK::WebRequests
