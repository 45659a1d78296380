#pragma once

#include <vector>

#include "base/error.h"
#include "base/log.h"
#include "base/random.h"

namespace QAL {

/// Random picks. Those that give one element throw for an empty list.
class IListExtensions {
public:
    template <class T>
    static int RandomIndex(const std::vector<T>& list) {
        if (list.empty()) throw base::Error("Nothing can be picked from an empty list");
        return base::Random::Range(0, static_cast<int>(list.size()));
    }

    template <class T>
    static T RandomItem(const std::vector<T>& list) {
        return list[RandomIndex(list)];
    }

    template <class T>
    static T RemoveRandomItem(std::vector<T>& list) {
        const auto picked = list.begin() + RandomIndex(list);
        T item = std::move(*picked);
        list.erase(picked);
        return item;
    }

    /// Up to `count` elements, none of them twice.
    template <class T>
    static std::vector<T> RandomItems(std::vector<T> list, int count) {
        std::vector<T> picked;
        while (std::ssize(picked) < count && !list.empty()) picked.push_back(RemoveRandomItem(list));
        return picked;
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const auto count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[base::Random::Range(i, count)]);
    }

    /// Removes the entries for which `match(key, value)` holds.
    template <class Map, class Match>
    static void RemoveAll(Map& map, Match match) {
        erase_if(map, [&](const auto& entry) { return match(entry.first, entry.second); });
    }
};

class ListExtensions {
public:
    /// Like `IListExtensions::RandomItem`, and logs the index.
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        const int index = IListExtensions::RandomIndex(list);
        base::LogInfo("Getting Element {}", index);
        return list[index];
    }
};

}  // namespace QAL
