#pragma once

#include "base/event.h"

namespace Tessel {

/// Moves the callbacks of outside services to the main thread.
class ThreadUtility {
public:
    /// Records the calling thread as the main one. Until then no thread is.
    static void SetMainThreadId();
    static bool IsMainThread();

    /// Runs `action` at once on the main thread, and otherwise queues it. Safe on any thread.
    static void ExecuteOnMainThread(base::Action<> action);
    /// Runs what is queued, in order. An exception ends only the action that raised it.
    static void InvokeAwaitingCallbacks();

    /// A listener for any thread that runs `callback` on the main one, with copies of its arguments.
    template <class Callback>
    static auto OnMainThread(Callback callback) {
        return [callback = std::move(callback)](auto... args) {
            ExecuteOnMainThread([callback = callback, args...]() mutable { callback(args...); });
        };
    }

private:
    friend class ServiceLayer;
    static void Close();
};

}  // namespace Tessel
