/*
 * Holds work from any thread in one locked list until a drain takes the whole list and runs it.
 */
#include "base/main_queue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "base/error.h"

namespace base {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

// The lock is released before the entries run or are destroyed, so they may call `Post`
// themselves.
std::vector<std::function<void()>> TakeAll() {
    const std::scoped_lock lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

void MainQueue::Post(std::function<void()> work) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(work));
}

void MainQueue::Drain(const std::function<void()>& first) {
    const auto due = TakeAll();
    if (first) first();
    for (const auto& work : due) Guarded("queued work", nullptr, work);
}

void MainQueue::Clear() { TakeAll(); }

}  // namespace base
