#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tessel::CrossPromo::Downloads {

/// The downloader's queue of addresses: the lowest priority first, first come first among equals, and a waiting
/// address's priority can change, after which it lines up behind the others of its new priority.
class RequestQueue {
public:
    using Ticket = uint64_t;

    Ticket Push(std::string url, float priority) {
        _items.push_back({std::move(url), priority, ++_order, ++_lastTicket});
        return _lastTicket;
    }

    std::optional<std::string> Pop() {
        if (_items.empty()) return std::nullopt;
        const auto first = std::ranges::min_element(_items, [](const Item& a, const Item& b) {
            return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
        });
        std::string url = std::move(first->url);
        _items.erase(first);
        return url;
    }

    bool SetPriority(Ticket ticket, float priority) {
        const auto found = std::ranges::find(_items, ticket, &Item::ticket);
        if (found == _items.end()) return false;
        found->priority = priority;
        found->order = ++_order;
        return true;
    }

    bool Contains(Ticket ticket) const { return std::ranges::find(_items, ticket, &Item::ticket) != _items.end(); }
    bool empty() const { return _items.empty(); }
    void Clear() { _items.clear(); }

private:
    struct Item {
        std::string url;
        float priority;
        uint64_t order;
        Ticket ticket;
    };

    std::vector<Item> _items;
    uint64_t _order = 0;
    Ticket _lastTicket = 0;
};

}  // namespace Tessel::CrossPromo::Downloads
