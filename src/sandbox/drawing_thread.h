#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <type_traits>

#include "base/thread.h"

namespace sandbox {

/// The one thread on which a stand-in server draws its pictures, whichever of its workers is asked for one. Each thread
/// that allocates gets a heap of its own, and what is freed there stays, as the game keeps freed memory for the GL
/// driver: drawn on the workers, the rewards pages' pictures held up to 6 MB in each of four heaps.
class DrawingThread {
public:
    DrawingThread();
    DrawingThread(const DrawingThread&) = delete;
    DrawingThread& operator=(const DrawingThread&) = delete;
    /// Does what was asked of it, then ends.
    ~DrawingThread();

    /// Runs `work` here, after what other workers asked first, and waits for it. What it throws comes out here.
    template <class Work>
    std::invoke_result_t<Work> Run(Work work) {
        std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
        auto result = task.get_future();
        Post([&task] { task(); });
        return result.get();
    }

private:
    void Post(std::function<void()> work);
    void Serve();

    std::mutex _mutex;
    std::condition_variable _posted;
    std::deque<std::function<void()>> _queue;  ///< Behind `_mutex`.
    bool _isStopping = false;                  ///< Behind `_mutex`.
    base::Thread _thread;                      ///< Last, so that it starts after all that it uses.
};

}  // namespace sandbox
