#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/error.h"

namespace base {

/// A queue that hands out the item of the lowest priority first; items of equal priority leave in the order in which
/// they came. A queued item's priority can change, and it then lines up behind the others of its new priority.
/// Every operation takes logarithmic time. Not thread-safe.
template <class T, class Priority = float>
class PriorityQueue {
public:
    /// Names one item while it is queued. Tickets are never given out twice by one queue.
    using Ticket = uint64_t;

    /// Throws when `priority` is not a number, which would have no place in the order.
    Ticket Push(T item, Priority priority) {
        const Ticket ticket = _nextArrival;
        const auto place = Enter(priority, ticket);
        _items.emplace(ticket, Entry{std::move(item), place});
        return ticket;
    }

    /// The item of the lowest priority, or nothing when the queue is empty.
    std::optional<T> Pop() {
        if (_order.empty()) return std::nullopt;
        const auto item = _items.extract(_order.begin()->second);
        _order.erase(_order.begin());
        return std::move(item.mapped().item);
    }

    /// The item that `Pop` would give, or null. Valid until the queue next changes.
    const T* Peek() const { return _order.empty() ? nullptr : &_items.at(_order.begin()->second).item; }

    /// The priority of a queued item.
    std::optional<Priority> PriorityOf(Ticket ticket) const {
        const auto found = _items.find(ticket);
        if (found == _items.end()) return std::nullopt;
        return found->second.place->first.first;
    }

    /// False when the ticket's item has left the queue. Throws when `priority` is not a number.
    bool SetPriority(Ticket ticket, Priority priority) {
        const auto found = _items.find(ticket);
        if (found == _items.end()) return false;
        const auto place = Enter(priority, ticket);
        _order.erase(found->second.place);
        found->second.place = place;
        return true;
    }

    /// False when the ticket's item has left the queue.
    bool Remove(Ticket ticket) {
        const auto found = _items.find(ticket);
        if (found == _items.end()) return false;
        _order.erase(found->second.place);
        _items.erase(found);
        return true;
    }

    bool Contains(Ticket ticket) const { return _items.contains(ticket); }

    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void Clear() {
        _order.clear();
        _items.clear();
    }

private:
    /// Priority, then arrival: the map's order is the order of leaving.
    using Order = std::map<std::pair<Priority, uint64_t>, Ticket>;

    struct Entry {
        T item;
        typename Order::iterator place;
    };

    typename Order::iterator Enter(Priority priority, Ticket ticket) {
        if constexpr (std::is_floating_point_v<Priority>) {
            if (std::isnan(priority)) throw Error("A queued item's priority must be a number, not NaN");
        }
        return _order.emplace(std::pair(priority, _nextArrival++), ticket).first;
    }

    Order _order;
    std::unordered_map<Ticket, Entry> _items;
    uint64_t _nextArrival = 0;
};

}  // namespace base
