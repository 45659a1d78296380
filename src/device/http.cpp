/*
 * Keeps the main thread's side of the HTTP client. `Send` files a `PendingCall` under a fresh id
 * and gives the request to the worker, whose reports come back through `base::MainQueue` and find
 * the call by that id. Completion takes the call out of the map, so it is answered once, and a
 * report for an id that is gone is dropped. The worker exists between `Open` and `Close`.
 */
#include "device/http.h"

#include <algorithm>
#include <charconv>

#include "base/main_queue.h"
#include "base/text/strings.h"
#include "device/http_transfer.h"
#include "device/http_worker.h"
#include "device/network.h"

namespace device {
namespace {

struct PendingCall {
    base::Future<HttpResponse> answer;
    std::function<void(int64_t, int64_t)> onProgress;
    // Set by `Cancel`, and stronger than any result: an answer already queued at that moment is
    // still replaced by `Cancelled`.
    bool isCancelled = false;
};

std::optional<HttpWorker> worker;
// Touched on the main thread only, which is why it has no lock; the reports post themselves there
// first.
std::map<uint64_t, PendingCall> pendingCalls;
/// Never reset, so that a report queued for a closed device finds no call.
uint64_t lastId = 0;

void PostProgress(uint64_t id, int64_t received, int64_t total) {
    base::MainQueue::Post([=] {
        const auto call = pendingCalls.find(id);
        if (call == pendingCalls.end() || call->second.isCancelled) return;
        if (call->second.onProgress) call->second.onProgress(received, total);
    });
}

void PostCompletion(uint64_t id, HttpResponse response) {
    base::MainQueue::Post([id, response = std::move(response)]() mutable {
        // Taken out before the answer completes, so code that runs on completion can send or
        // cancel without meeting this entry.
        const auto call = pendingCalls.extract(id);
        if (!call) return;
        if (call.mapped().isCancelled) response = {.failure = HttpFailure::Cancelled, .error = "Request cancelled"};
        call.mapped().answer.Complete(std::move(response));
    });
}

/// Why the request may not go out, if there is a reason.
std::optional<HttpResponse> Refusal(const HttpRequest& request) {
    const auto breaksLine = [](std::string_view text) {
        // The length is spelled out because the zero byte would otherwise end the literal after
        // two characters.
        return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    const std::string url = base::ToLower(request.url);
    if ((!url.starts_with("http://") && !url.starts_with("https://")) || breaksLine(url)) {
        return HttpResponse{.failure = HttpFailure::BadRequest, .error = "Expected an http or https address"};
    }
    if (auto refusal = LeavesLoopback(request.url)) {
        return HttpResponse{.failure = HttpFailure::BadRequest, .error = std::move(*refusal)};
    }
    // Written as "not above 0" so that NaN is refused too.
    if (!(request.timeoutSeconds > 0) || request.maxBodyBytes < 0) {
        return HttpResponse{.failure = HttpFailure::BadRequest, .error = "Expected a time-out above 0 and a body cap"};
    }
    if (std::ranges::any_of(request.headers, [&](const auto& pair) { return breaksLine(pair.first + pair.second); })) {
        return HttpResponse{.failure = HttpFailure::BadRequest, .error = "A header holds a line break"};
    }
    if (!Network::isReachable()) return HttpResponse{.failure = HttpFailure::Network, .error = "The device is offline"};
    return std::nullopt;
}

}  // namespace

std::string HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (base::EqualsIgnoreCase(key, name)) return value;
    }
    return "";
}

void HttpCall::Cancel() const {
    const auto call = pendingCalls.find(_id);
    if (call == pendingCalls.end()) return;
    call->second.isCancelled = true;
    // A pending call implies a worker: `Send` needs one, and `Close` empties the map before it
    // drops it.
    worker->Abort(_id);
}

HttpCall Http::Send(HttpRequest request) {
    if (!worker) throw base::Error("HTTP needs an open device");
    HttpCall call;
    call._id = ++lastId;
    // Filed before the refusal check, since `PostCompletion` answers only calls in the map. The
    // progress callback is taken out of the request, so it stays on the main thread.
    pendingCalls[call._id] = {.answer = call, .onProgress = std::exchange(request.onProgress, nullptr)};
    if (auto refusal = Refusal(request)) {
        // A refusal also goes through the queue, so the caller gets the call first and its answer
        // later.
        PostCompletion(call._id, std::move(*refusal));
    } else {
        worker->Start(call._id, std::move(request));
    }
    return call;
}

HttpCall Http::Get(std::string url) { return Send({.url = std::move(url)}); }

HttpCall Http::PostJson(std::string url, std::string json) {
    return Send({.method = HttpMethod::Post,
                 .url = std::move(url),
                 .headers = {{"Content-Type", "application/json"}},
                 .body = std::move(json)});
}

bool Http::WaitUntilIdle(double seconds) { return !worker || worker->WaitUntilIdle(seconds); }

bool Http::IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    const std::vector<std::string> parts = base::Split(host, '.');
    if (parts.size() != 4) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        int value = -1;
        if (part.empty() || part.size() > 3 ||
            !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        std::from_chars(part.data(), part.data() + part.size(), value);
        if (value > 255 || (i == 0 && value != 127)) return false;
    }
    return true;
}

void Http::Open() { worker.emplace(HttpWorker::Reports{.progress = PostProgress, .completion = PostCompletion}); }

void Http::Close() {
    // The map is empty before its calls are destroyed, so code run by their destruction finds no
    // half-cleared map.
    std::exchange(pendingCalls, {}).clear();
    worker.reset();
}

}  // namespace device
