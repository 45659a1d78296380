/*
 * Carries one request through a curl easy handle, redirects included. `Configure` sets every
 * option, curl then calls `OnHeader`, `OnBody` and `OnProgress` as data moves, and
 * `FollowRedirect` either aims the same handle at the next address or lets the answer stand.
 * `Finish` turns curl's result into the response. A failure noted by a callback on the way is more
 * exact than curl's code, and is kept. The rule that holds tests to this machine also lives here,
 * behind a lock, because requests and redirects may check it on different threads.
 */
#include "device/http_transfer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "base/enum_names.h"
#include "base/text/strings.h"

namespace device {
namespace {

constexpr const char* WEB_PROTOCOLS = "http,https";
constexpr int MOST_REDIRECTS = 10;
constexpr int FOUND = 302;
constexpr int SEE_OTHER = 303;
constexpr std::array REDIRECT_STATUSES{301, FOUND, SEE_OTHER, 307, 308};
constexpr double LONGEST_TIMEOUT_SECONDS = 24 * 60 * 60;
constexpr int FIRST_ERROR_STATUS = 400;

HttpFailure FailureOf(CURLcode result) {
    switch (result) {
        case CURLE_OK: return HttpFailure::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
        // Curl's own size check; a body that `OnBody` stops is marked `TooLarge` there.
        case CURLE_FILESIZE_EXCEEDED: return HttpFailure::TooLarge;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpFailure::BadRequest;
        default: return HttpFailure::Network;
    }
}

/// The environment's proxy cannot reach the servers inside this process.
std::string HostsWithoutProxy() {
    const char* others = std::getenv("no_proxy");
    if (!others) others = std::getenv("NO_PROXY");
    // Curl takes "*" as "no proxy for any host" only when it stands alone, so it must not join the
    // list.
    if (others && std::string_view(others) == "*") return others;
    return fmt::format("localhost,127.0.0.1,{}", others ? others : "");
}

std::string TooLongText(int64_t maxBytes) {
    return fmt::format("The answer is longer than the {} bytes allowed", maxBytes);
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = base::ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

/// Scheme, host and port, or nothing when the address cannot be read.
std::optional<std::array<std::string, 3>> OriginOf(const std::string& url) {
    CURLU* parsed = curl_url();
    std::optional<std::array<std::string, 3>> origin;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        origin.emplace();
        const CURLUPart parts[] = {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT};
        for (size_t i = 0; i < origin->size(); ++i) {
            char* part = nullptr;
            if (curl_url_get(parsed, parts[i], &part, CURLU_DEFAULT_PORT) == CURLUE_OK)
                (*origin)[i] = base::ToLower(part);
            curl_free(part);
        }
    }
    curl_url_cleanup(parsed);
    return origin;
}

bool IsSameOrigin(const std::string& from, const std::string& to) {
    const auto origin = OriginOf(from);
    // An address that cannot be read matches nothing, not even itself.
    return origin && origin == OriginOf(to);
}

std::mutex loopbackLock;
// Guarded by `loopbackLock`. Empty means that every host may be reached.
std::function<void(const std::string&)> onLeavingLoopback;

}  // namespace

bool Http::IsLoopbackAddress(const std::string& url) {
    const auto origin = OriginOf(url);
    return origin && IsLoopbackHost((*origin)[1]);
}

void Http::KeepToLoopback(std::function<void(const std::string& origin)> onRefused) {
    const std::scoped_lock lock(loopbackLock);
    onLeavingLoopback = std::move(onRefused);
}

// Gives nothing when the address may be reached, else the error text. An address that cannot be
// read is refused as well, as its host is unknown.
std::optional<std::string> LeavesLoopback(const std::string& url) {
    std::function<void(const std::string&)> onRefused;
    std::string place = "an address that cannot be read";
    {
        const std::scoped_lock lock(loopbackLock);
        if (!onLeavingLoopback) return std::nullopt;
        if (const auto origin = OriginOf(url)) {
            if (Http::IsLoopbackHost((*origin)[1])) return std::nullopt;
            // Without path and query, which may hold what is not for the log.
            place = fmt::format("{}://{}:{}", (*origin)[0], (*origin)[1], (*origin)[2]);
        }
        // Copied under the lock and called after it is released, so the callback may call
        // `KeepToLoopback` itself without a deadlock.
        onRefused = onLeavingLoopback;
    }
    onRefused(place);
    return fmt::format("Only this machine may be reached, not {}", place);
}

HttpTransfer::HttpTransfer(HttpRequest request) : _request(std::move(request)) { Configure(); }

HttpTransfer::~HttpTransfer() {
    // The handle goes first, as it still points to the header list.
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

// Runs for the first request and again after each redirect. The reset in `FollowRedirect` clears
// every option, so whatever the transfer relies on must be set here.
void HttpTransfer::Configure() {
    const std::chrono::duration<double> spent = Clock::now() - _started;
    // Redirects share one time limit: after 45.5 of 120 seconds, the next hop gets 74500 ms.
    const double timeout = std::clamp(_request.timeoutSeconds, 0.0, LONGEST_TIMEOUT_SECONDS) - spent.count();
    curl_easy_setopt(_handle, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    // Redirects are followed here, not by curl, which would send on every header but the authorization and cookies.
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(_handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Never below 1, because curl reads 0 as no limit at all.
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(std::ceil(timeout * 1000))));
    // Lets curl refuse early, by the length that the server declares. Curl takes 0 as no limit, so
    // a cap of 0, like a body of undeclared length, is left to the count in `OnBody`.
    curl_easy_setopt(_handle, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::max<int64_t>(_request.maxBodyBytes, 0)));
    // Curl must not use signals for its time-outs, which are unsafe with several threads.
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Curl keeps this pointer and writes to it during the transfer, so the buffer has to be a
    // member.
    curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorText);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(_handle, CURLOPT_XFERINFODATA, this);
    // Progress is off by default in curl; without this line `OnProgress` is never called.
    curl_easy_setopt(_handle, CURLOPT_NOPROGRESS, 0L);
    SetMethodAndBody();
    SetHeaders();
}

// True when the handle is set up for another exchange. False ends the request, either with the
// answer as it is or with the failure that `Refuse` has noted for `Finish` to return.
bool HttpTransfer::FollowRedirect(CURLcode result) {
    const char* target = nullptr;
    // Curl has already resolved a relative `Location` against the current address. The text
    // belongs to the handle.
    curl_easy_getinfo(_handle, CURLINFO_REDIRECT_URL, &target);
    const int code = status();
    if (result != CURLE_OK || !_request.followRedirects || !target ||
        std::ranges::find(REDIRECT_STATUSES, code) == REDIRECT_STATUSES.end()) {
        return false;
    }
    if (!IsWebAddress(target)) return Refuse(HttpFailure::BadRequest, "A redirect led away from http and https");
    if (auto refusal = LeavesLoopback(target)) return Refuse(HttpFailure::BadRequest, std::move(*refusal));
    // Ten redirects are followed; the eleventh raises the count to 11 and is refused.
    if (++_redirects > MOST_REDIRECTS) {
        return Refuse(HttpFailure::Network, fmt::format("More than {} redirects", MOST_REDIRECTS));
    }

    // A POST becomes a GET on 301, 302 and 303; a PUT only on 303. 307 and 308 keep method and
    // body.
    const bool becomesGet = code == SEE_OTHER || (_request.method == HttpMethod::Post && code <= FOUND);
    if (becomesGet) {
        _request.method = HttpMethod::Get;
        _request.body.clear();
    }
    if (becomesGet || !IsSameOrigin(_request.url, target)) {
        const bool keepsBody = !becomesGet && !_request.body.empty();
        std::erase_if(_request.headers, [&](const auto& header) {
            return !keepsBody || !base::EqualsIgnoreCase(header.first, "Content-Type");
        });
    }
    // Copied before the reset below, which may free the text that `target` points to.
    _request.url = target;

    curl_easy_reset(_handle);
    // Freed only after the reset, when the handle no longer points to the list.
    curl_slist_free_all(std::exchange(_headers, nullptr));
    // Drops the redirect's own headers and body, so the response describes the last answer alone.
    _response = {};
    _received = 0;
    _moved = 0;
    // The idle time starts anew for the next hop, while `_started` stays, so the overall limit
    // keeps running.
    _lastMovement = Clock::now();
    _errorText[0] = '\0';
    Configure();
    return true;
}

void HttpTransfer::SetMethodAndBody() {
    if (_request.method == HttpMethod::Get) return;
    // A DELETE without a body sends none, whereas an empty POST, PUT or PATCH still declares a
    // length of 0.
    if (_request.method != HttpMethod::Delete || !_request.body.empty()) {
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        // Curl does not copy these bytes: `_request.body` must stay unchanged until the transfer
        // is over.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.body.data());
    }
    if (_request.method != HttpMethod::Post) {
        // Setting the post fields made this a POST; only the name changes, so `Patch` goes out as
        // "PATCH".
        curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, base::ToUpper(base::EnumName(_request.method)).c_str());
    }
}

void HttpTransfer::SetHeaders() {
    // Removes the "Expect: 100-continue" that curl may add to larger bodies, and with it the wait
    // for the server's go-ahead.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : _request.headers) {
        // A colon with nothing after it would remove the header; a semicolon sends it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        _headers = curl_slist_append(_headers, line.c_str());
    }
    // Curl keeps the pointer, not a copy, so the list lives in a member until the reset or the
    // destructor.
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

int64_t HttpTransfer::total() const {
    curl_off_t length = 0;
    curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl gives -1 for an unknown length, which becomes the 0 that `onProgress` promises.
    return std::max<int64_t>(length, 0);
}

bool HttpTransfer::hasStalled() const {
    const std::chrono::duration<double> idle = Clock::now() - _lastMovement;
    return _request.idleTimeoutSeconds > 0 && idle.count() > _request.idleTimeoutSeconds;
}

// Call once, when no redirect follows: it moves the response out.
HttpResponse HttpTransfer::Finish(CURLcode result) {
    const char* url = nullptr;
    curl_easy_getinfo(_handle, CURLINFO_EFFECTIVE_URL, &url);
    _response.url = url ? url : _request.url;
    _response.status = status();

    if (result == CURLE_OK) {
        // Also makes the file when the body was empty, as `WithFile` opens it on first use. A
        // failed commit turns the answer into a file failure.
        if (isDownloading()) WithFile(&AtomicFile::Commit);
        if (_response.status >= FIRST_ERROR_STATUS) _response.error = fmt::format("HTTP status {}", _response.status);
    } else if (_response.failure == HttpFailure::None) {
        _response.failure = FailureOf(result);
        // Curl's detailed text is preferred, but may be empty, and then the general one for the
        // code serves.
        _response.error = _response.failure == HttpFailure::TooLarge ? TooLongText(_request.maxBodyBytes)
                          : _errorText[0] != '\0'                    ? _errorText
                                                                     : curl_easy_strerror(result);
    }
    // Without a commit, this deletes the partial download.
    _file.reset();
    return std::move(_response);
}

size_t HttpTransfer::OnHeader(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    transfer._lastMovement = Clock::now();
    const std::string_view line(data, size);
    // A status line starts a new head, as after an interim 100 answer, so the headers of the
    // earlier one are dropped. The blank line that ends a head has no colon and adds nothing.
    if (line.starts_with("HTTP/")) {
        transfer._response.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer._response.headers.emplace_back(line.substr(0, colon), base::Trim(line.substr(colon + 1)));
    }
    // Any other number would make curl abort the transfer.
    return size;
}

size_t HttpTransfer::OnBody(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::string_view bytes(data, size);
    transfer._received += static_cast<int64_t>(size);
    // Checked before the bytes are stored: with a cap of 100, pieces of 60 and 50 make 110, and
    // the second is not kept.
    if (transfer._received > transfer._request.maxBodyBytes) {
        transfer.Refuse(HttpFailure::TooLarge, TooLongText(transfer._request.maxBodyBytes));
        // A count other than `size` tells curl to stop.
        return 0;
    }
    // Only a 2xx body goes to the file; an error page stays in memory, where the caller can read
    // it.
    if (transfer.isDownloading()) return transfer.WithFile([&](AtomicFile& file) { file.Append(bytes); }) ? size : 0;
    transfer._response.body += bytes;
    return size;
}

int HttpTransfer::OnProgress(void* self, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const int64_t moved = downloaded + uploaded;
    // Curl also calls this while nothing moves, so only a changed sum counts as movement for
    // `hasStalled`.
    if (std::exchange(transfer._moved, moved) != moved) transfer._lastMovement = Clock::now();
    return 0;
}

int HttpTransfer::status() const {
    long code = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

bool HttpTransfer::isDownloading() const { return !_request.downloadTo.empty() && status() / 100 == 2; }

bool HttpTransfer::Refuse(HttpFailure failure, std::string error) {
    _response.failure = failure;
    _response.error = std::move(error);
    // False, so that `FollowRedirect` can note the failure and stop in one statement.
    return false;
}

bool HttpTransfer::WithFile(const std::function<void(AtomicFile&)>& work) {
    // Exceptions must not pass through curl's C code, which calls `OnBody`. The catch covers file
    // system errors from making the folder or renaming, since they derive from
    // `std::system_error`.
    try {
        if (!_file) _file.emplace(_request.downloadTo);
        work(*_file);
        return true;
    } catch (const std::system_error& error) {
        // A used-up disk quota counts as a full disk.
        const bool isFull = error.code() == std::errc::no_space_on_device || error.code().value() == EDQUOT;
        _response.failure = isFull ? HttpFailure::DiskFull : HttpFailure::FileError;
        _response.error = error.what();
        return false;
    }
}

}  // namespace device
