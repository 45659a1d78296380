/*
 * Runs the work handed to Post piece by piece on a single thread, which sleeps on _posted while
 * the queue is empty and ends only once it is told to stop and nothing is left.
 */
#include "sandbox/drawing_thread.h"

namespace sandbox {

DrawingThread::DrawingThread() : _thread("drawing", [this] { Serve(); }) {}

DrawingThread::~DrawingThread() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _posted.notify_one();
    _thread.Join();
}

void DrawingThread::Post(std::function<void()> work) {
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _posted.notify_one();
}

void DrawingThread::Serve() {
    for (;;) {
        std::unique_lock lock(_mutex);
        _posted.wait(lock, [this] { return _isStopping || !_queue.empty(); });
        // Whoever waits for a piece of work gets it, also while the thread stops.
        if (_queue.empty()) return;
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        // Released before the work runs, so that other threads can queue more meanwhile.
        lock.unlock();
        work();
    }
}

}  // namespace sandbox
