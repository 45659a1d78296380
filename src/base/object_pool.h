#pragma once

#include <deque>

namespace base {

/// Hands out items that are not in use, round robin, and grows when all are. Items keep their addresses.
template <class T>
class ObjectPool {
public:
    /// Adds default items until there are `count`.
    void Reserve(size_t count) { _slots.resize(std::max(count, _slots.size())); }

    /// The item is as its last user left it.
    T& GetItem() {
        if (_countInUse == _slots.size()) {
            _next = _slots.size();
            _slots.emplace_back();
        }
        while (_slots[_next %= _slots.size()].isInUse) ++_next;
        Slot& slot = _slots[_next++];
        slot.isInUse = true;
        ++_countInUse;
        return slot;
    }

    /// `item` must have come from this pool's `GetItem`.
    void ReleaseItem(T& item) {
        static_cast<Slot&>(item).isInUse = false;
        --_countInUse;
    }

    size_t count() const { return _slots.size(); }
    size_t countInUse() const { return _countInUse; }
    auto begin() { return _slots.begin(); }
    auto end() { return _slots.end(); }

private:
    struct Slot : T {
        bool isInUse = false;
    };

    std::deque<Slot> _slots;
    size_t _next = 0;
    size_t _countInUse = 0;
};

}  // namespace base
