#pragma once

#include <functional>

namespace base {

/// The only way from another thread into the game, and the way to answer "on a later frame".
class MainQueue {
public:
    /// Queues `work` for the start of the next frame. Safe on any thread.
    static void Post(std::function<void()> work);
    /// Runs what was queued before this call, in order. An exception ends only the entry that raised it.
    static void Drain();
    /// Drops what is queued.
    static void Clear();
};

}  // namespace base
