/*
 * Runs HTTP transfers on one thread, with libcurl's multi handle driving them all. Callers only
 * queue starts and aborts under the mutex and wake the poll; the thread then takes the queues,
 * lets curl move data, and reports progress and endings. Finish is where a request leaves the
 * active map with its completion. Both reports are called without the mutex held, so a callback
 * may call Start or Abort without a deadlock.
 */
#include "device/http_worker.h"

#include <csignal>

namespace device {
namespace {

/// How late a stalled transfer may be noticed.
constexpr int BUSY_POLL_MILLISECONDS = 50;
// The idle wait can be long because Start, Abort and the destructor wake it. A wakeup sent just
// before the poll begins is not lost: curl ends the next poll at once.
constexpr int IDLE_POLL_MILLISECONDS = 60'000;

}  // namespace

HttpWorker::HttpWorker(Reports reports) : _reports(reports) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
    if (!_multi) throw base::Error("Cannot start the HTTP client");
    // Started last, since Run uses the multi handle straight away.
    _thread = base::Thread("http", [this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    curl_multi_wakeup(_multi);
    _thread.Join();
    // Touching the active map is allowed here only because the thread has been joined. Handles
    // leave the multi handle before they and it are destroyed.
    for (const auto& [id, active] : _active) curl_multi_remove_handle(_multi, active.transfer.handle());
    _active.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpWorker::Start(uint64_t id, HttpRequest request) {
    const std::scoped_lock lock(_mutex);
    _toStart.emplace_back(id, std::move(request));
    // Counted when queued, not when the thread takes it, so that WaitUntilIdle right after Start
    // cannot see zero.
    ++_unfinished;
    curl_multi_wakeup(_multi);
}

void HttpWorker::Abort(uint64_t id) {
    const std::scoped_lock lock(_mutex);
    _toAbort.push_back(id);
    curl_multi_wakeup(_multi);
}

bool HttpWorker::WaitUntilIdle(double seconds) {
    std::unique_lock lock(_mutex);
    return _finished.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _unfinished == 0; });
}

void HttpWorker::Run() {
    // A peer that hangs up in the middle of a TLS write would otherwise end the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    while (TakeOrders()) {
        int running = 0;
        curl_multi_perform(_multi, &running);
        Report();
        curl_multi_poll(_multi, nullptr, 0, _active.empty() ? IDLE_POLL_MILLISECONDS : BUSY_POLL_MILLISECONDS, nullptr);
    }
}

bool HttpWorker::TakeOrders() {
    std::unique_lock lock(_mutex);
    if (_isStopping) return false;
    // Swapped out, so that callers are not blocked while transfers are built and reports run.
    auto toStart = std::exchange(_toStart, {});
    const auto toAbort = std::exchange(_toAbort, {});
    lock.unlock();

    for (auto& [id, request] : toStart) {
        const Active& active = _active.try_emplace(id, std::move(request)).first->second;
        if (curl_multi_add_handle(_multi, active.transfer.handle()) != CURLM_OK) Finish(id, CURLE_FAILED_INIT);
    }
    // Aborts follow starts, so a request started and aborted within one round is found. An id that
    // has already ended is ignored by Finish.
    for (const uint64_t id : toAbort) Finish(id, CURLE_ABORTED_BY_CALLBACK);
    return true;
}

void HttpWorker::Report() {
    std::map<CURL*, CURLcode> results;
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        if (message->msg == CURLMSG_DONE) results[message->easy_handle] = message->data.result;
    }

    for (auto next = _active.begin(); next != _active.end();) {
        // Steps past the entry first, because Finish removes it from the map.
        auto& [id, active] = *next++;
        HttpTransfer& transfer = active.transfer;
        // With 0 reported and 1000 received, this stores 1000 and reports; a round that brings
        // nothing more compares 1000 with 1000 and stays silent.
        if (std::exchange(active.reported, transfer.received()) != transfer.received()) {
            _reports.progress(id, transfer.received(), transfer.total());
        }
        if (const auto result = results.find(transfer.handle()); result != results.end()) {
            // A handle takes a new address only while it is outside the multi handle.
            curl_multi_remove_handle(_multi, transfer.handle());
            if (!transfer.FollowRedirect(result->second)) {
                Finish(id, result->second);
            } else if (curl_multi_add_handle(_multi, transfer.handle()) != CURLM_OK) {
                Finish(id, CURLE_FAILED_INIT);
            }
        } else if (transfer.hasStalled()) {
            Finish(id, CURLE_OPERATION_TIMEDOUT);
        }
    }
}

void HttpWorker::Finish(uint64_t id, CURLcode result) {
    // Extracting the node keeps the transfer alive at the same address, while a second ending for
    // the same id finds nothing.
    const auto entry = _active.extract(id);
    if (!entry) return;
    HttpTransfer& transfer = entry.mapped().transfer;
    curl_multi_remove_handle(_multi, transfer.handle());
    _reports.completion(id, transfer.Finish(result));

    const std::scoped_lock lock(_mutex);
    // Lowered only after the completion report, so a successful WaitUntilIdle means that every
    // report has returned.
    --_unfinished;
    _finished.notify_all();
}

}  // namespace device
