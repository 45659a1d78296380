/*
 * Stores key and value pairs in a linked list and searches it from the front. The members that
 * look up or add go through `Find`, which is what keeps keys unique: an entry is appended only
 * after a search has failed. Keys can be looked up as any type that compares with `Key`, without
 * making a `Key` first.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <utility>

#include "base/error.h"

namespace base {

/// A map that keeps insertion order and the addresses of its entries. Lookup is linear: it is meant for tens of keys.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // With a repeated key the last value wins, but it stands where the key first appeared.
        for (const auto& [key, value] : entries) Set(key, value);
    }

    /// The value under `key`, or null.
    template <class K>
    Value* Find(const K& key) {
        const auto entry = std::ranges::find_if(_entries, [&](const value_type& e) { return e.first == key; });
        return entry == _entries.end() ? nullptr : &entry->second;
    }
    template <class K>
    const Value* Find(const K& key) const {
        // The cast only lets both versions share one search, which changes nothing.
        return const_cast<OrderedMap*>(this)->Find(key);
    }

    template <class K>
    bool contains(const K& key) const {
        return Find(key) != nullptr;
    }

    template <class K>
    const Value& at(const K& key) const {
        const Value* value = Find(key);
        // Unlike `operator[]`, a missing key is an error here and adds no entry.
        if (!value) throw Error("The map has no such key");
        return *value;
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        // A missing key is appended with a value-initialised value, so a number starts at 0.
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    /// Adds an entry, or replaces the value of one where it stands.
    Value& Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) return *existing = std::move(value);
        return _entries.emplace_back(key, std::move(value)).second;
    }

    template <class K>
    bool Remove(const K& key) {
        // `remove_if` returns how many entries went, which is 1 or 0 as keys are unique.
        return _entries.remove_if([&](const value_type& e) { return e.first == key; }) > 0;
    }

    template <class Predicate>
    friend size_t erase_if(OrderedMap& map, Predicate predicate) {
        // The predicate gets the whole pair, key and value.
        return map._entries.remove_if(predicate);
    }

    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    // List nodes stay put, so pointers from `Find` survive additions and the removal of other
    // entries.
    std::list<value_type> _entries;
};

}  // namespace base
