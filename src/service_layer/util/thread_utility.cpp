/*
 * Carries actions from other threads to the main one through a queue under a mutex, which the main
 * thread empties with each call of InvokeAwaitingCallbacks. Until SetMainThreadId has run, every
 * action is queued.
 */
#include "service_layer/util/thread_utility.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "service_layer/log/log.h"

namespace Tessel {
namespace {

std::atomic<std::thread::id> mainThreadId;
bool wasDispatched = false;
std::mutex queueMutex;
std::vector<base::Action<>> awaitingCallbacks;

// Swaps the queue out under the lock, so that callbacks run without it and other threads can go on
// queueing. What arrives meanwhile waits for the next call.
std::vector<base::Action<>> TakeAwaitingCallbacks() {
    const std::scoped_lock lock(queueMutex);
    return std::exchange(awaitingCallbacks, {});
}

}  // namespace

void ThreadUtility::SetMainThreadId() { mainThreadId = std::this_thread::get_id(); }

bool ThreadUtility::IsMainThread() { return mainThreadId.load() == std::this_thread::get_id(); }

void ThreadUtility::ExecuteOnMainThread(base::Action<> action) {
    if (!action) return;
    if (!IsMainThread()) {
        const std::scoped_lock lock(queueMutex);
        awaitingCallbacks.push_back(std::move(action));
        return;
    }
    if (!wasDispatched) {
        Log::Warning(
            "The main thread dispatcher was never called. Invoke ThreadUtility::InvokeAwaitingCallbacks every frame, "
            "or install the host service.");
    }
    action();
}

void ThreadUtility::InvokeAwaitingCallbacks() {
    wasDispatched = true;
    for (const base::Action<>& callback : TakeAwaitingCallbacks()) {
        base::Guarded("a main-thread callback", nullptr, callback);
    }
}

// Drops the queued actions without running them. The default id matches no running thread, so
// later actions are queued again.
void ThreadUtility::Close() {
    TakeAwaitingCallbacks();
    mainThreadId = std::thread::id();
    wasDispatched = false;
}

}  // namespace Tessel
