#pragma once

#include <condition_variable>
#include <map>
#include <mutex>

#include "base/thread.h"
#include "device/http_transfer.h"

namespace device {

/// The network thread. It knows requests only by number, so nothing of the game ever reaches it.
class HttpWorker {
public:
    /// Called on the network thread.
    struct Reports {
        void (*progress)(uint64_t id, int64_t received, int64_t total);
        void (*completion)(uint64_t id, HttpResponse response);
    };

    explicit HttpWorker(Reports reports);
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    /// Drops what is under way, without a report.
    ~HttpWorker();

    void Start(uint64_t id, HttpRequest request);
    void Abort(uint64_t id);
    bool WaitUntilIdle(double seconds);

private:
    struct Active {
        explicit Active(HttpRequest request) : transfer(std::move(request)) {}
        HttpTransfer transfer;
        int64_t reported = 0;
    };

    void Run();
    /// False when the thread is to stop.
    bool TakeOrders();
    void Report();
    void Finish(uint64_t id, CURLcode result);

    Reports _reports;
    CURLM* _multi = nullptr;
    std::map<uint64_t, Active> _active;  ///< Only the network thread touches it.

    std::mutex _mutex;
    std::condition_variable _finished;
    std::vector<std::pair<uint64_t, HttpRequest>> _toStart;
    std::vector<uint64_t> _toAbort;
    int _unfinished = 0;
    bool _isStopping = false;

    base::Thread _thread;
};

}  // namespace device
