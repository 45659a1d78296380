#include "device/http_transfer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/enum_names.h"
#include "base/text/strings.h"

namespace device {
namespace {

constexpr const char* WEB_PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 10;
constexpr double LONGEST_TIMEOUT_SECONDS = 24 * 60 * 60;
constexpr int FIRST_ERROR_STATUS = 400;

HttpFailure FailureOf(CURLcode result) {
    switch (result) {
        case CURLE_OK: return HttpFailure::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpFailure::BadRequest;
        default: return HttpFailure::Network;
    }
}

/// The environment's proxy cannot reach the servers inside this process.
std::string HostsWithoutProxy() {
    const char* others = std::getenv("no_proxy");
    if (!others) others = std::getenv("NO_PROXY");
    if (others && std::string_view(others) == "*") return others;
    return fmt::format("localhost,127.0.0.1,{}", others ? others : "");
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : _request(std::move(request)) {
    const double timeout = _request.timeoutSeconds > 0 ? std::min(_request.timeoutSeconds, LONGEST_TIMEOUT_SECONDS) : 0;
    curl_easy_setopt(_handle, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, _request.followRedirects ? 1L : 0L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    curl_easy_setopt(_handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000)));
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorText);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(_handle, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(_handle, CURLOPT_NOPROGRESS, 0L);
    SetMethodAndBody();
    SetHeaders();
}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void HttpTransfer::SetMethodAndBody() {
    if (_request.method == HttpMethod::Get) return;
    if (_request.method != HttpMethod::Delete || !_request.body.empty()) {
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.body.data());
    }
    if (_request.method != HttpMethod::Post) {
        curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, base::ToUpper(base::EnumName(_request.method)).c_str());
    }
}

void HttpTransfer::SetHeaders() {
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : _request.headers) {
        // A colon with nothing after it would remove the header; a semicolon sends it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        _headers = curl_slist_append(_headers, line.c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

int64_t HttpTransfer::total() const {
    curl_off_t length = 0;
    curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return std::max<int64_t>(length, 0);
}

bool HttpTransfer::hasStalled() const {
    const std::chrono::duration<double> idle = Clock::now() - _lastMovement;
    return _request.idleTimeoutSeconds > 0 && idle.count() > _request.idleTimeoutSeconds;
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    const char* url = nullptr;
    curl_easy_getinfo(_handle, CURLINFO_EFFECTIVE_URL, &url);
    _response.url = url ? url : _request.url;
    _response.status = status();

    if (result == CURLE_OK) {
        if (isDownloading()) WithFile(&AtomicFile::Commit);
        if (_response.status >= FIRST_ERROR_STATUS) _response.error = fmt::format("HTTP status {}", _response.status);
    } else if (_response.failure == HttpFailure::None) {
        _response.failure = FailureOf(result);
        _response.error = _errorText[0] != '\0' ? _errorText : curl_easy_strerror(result);
    }
    _file.reset();
    return std::move(_response);
}

size_t HttpTransfer::OnHeader(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    transfer._lastMovement = Clock::now();
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        transfer._response.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer._response.headers.emplace_back(line.substr(0, colon), base::Trim(line.substr(colon + 1)));
    }
    return size;
}

size_t HttpTransfer::OnBody(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::string_view bytes(data, size);
    transfer._received += static_cast<int64_t>(size);
    if (transfer.isDownloading()) return transfer.WithFile([&](AtomicFile& file) { file.Append(bytes); }) ? size : 0;
    transfer._response.body += bytes;
    return size;
}

int HttpTransfer::OnProgress(void* self, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const int64_t moved = downloaded + uploaded;
    if (std::exchange(transfer._moved, moved) != moved) transfer._lastMovement = Clock::now();
    return 0;
}

int HttpTransfer::status() const {
    long code = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

bool HttpTransfer::isDownloading() const { return !_request.downloadTo.empty() && status() / 100 == 2; }

bool HttpTransfer::WithFile(const std::function<void(AtomicFile&)>& work) {
    try {
        if (!_file) _file.emplace(_request.downloadTo);
        work(*_file);
        return true;
    } catch (const std::system_error& error) {
        const bool isFull = error.code() == std::errc::no_space_on_device || error.code().value() == EDQUOT;
        _response.failure = isFull ? HttpFailure::DiskFull : HttpFailure::FileError;
        _response.error = error.what();
        return false;
    }
}

}  // namespace device
