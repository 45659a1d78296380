#pragma once

#include <cstdint>
#include <optional>

namespace base {

/// A queue that hands out the item of the lowest priority first; items of equal priority leave in the order in which
/// they came. A queued item's priority can change, and it then lines up behind the others of its new priority.
/// Not thread-safe.
template <class T, class Priority = float>
class PriorityQueue {
public:
    /// Names one item while it is queued.
    using Ticket = uint64_t;

    Ticket Push(T item, Priority priority);
    /// The item of the lowest priority, or nothing when the queue is empty.
    std::optional<T> Pop();
    const T* Peek() const;
    /// False when the ticket's item has left the queue.
    bool SetPriority(Ticket ticket, Priority priority);
    bool Remove(Ticket ticket);
    bool Contains(Ticket ticket) const;

    size_t size() const;
    bool empty() const;
    void Clear();
};

}  // namespace base
