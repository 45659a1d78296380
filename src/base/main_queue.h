#pragma once

#include <functional>

namespace base {

/// The only way from another thread into the game, and the way to answer "on a later frame".
class MainQueue {
public:
    /// Queues `work` for the start of the next frame. Safe on any thread.
    static void Post(std::function<void()> work);
    /// Runs what was queued before this call, in order. An exception ends only the entry that raised it.
    /// `first` runs ahead of them, and what it queues waits for the next call.
    static void Drain(const std::function<void()>& first = nullptr);
    /// Drops what is queued.
    static void Clear();
};

}  // namespace base
