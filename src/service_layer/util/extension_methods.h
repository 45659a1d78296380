#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "base/error.h"
#include "base/text/format.h"

namespace Tessel {

class ExtensionMethods {
public:
    /// The items, and all that they depend on, each after its dependencies: depth first, in the order given.
    /// A cycle throws, or is cut where it closes.
    template <class T, class Dependencies>
    static std::vector<T> TopologicalSort(const std::vector<T>& source, Dependencies dependencies, bool throwOnCycle) {
        std::vector<T> sorted;
        std::vector<T> visited;
        const std::function<void(const T&)> visit = [&](const T& item) {
            if (std::ranges::find(visited, item) == visited.end()) {
                visited.push_back(item);
                for (const T& dependency : dependencies(item)) visit(dependency);
                sorted.push_back(item);
            } else if (throwOnCycle && std::ranges::find(sorted, item) == sorted.end()) {
                throw base::Error("Cyclic dependency found on item '{0}'", TextOf(item));
            }
        };
        for (const T& item : source) visit(item);
        return sorted;
    }

    /// A sequence of this one item.
    template <class T>
    static std::vector<T> Yield(T item) {
        return {std::move(item)};
    }

private:
    template <class T>
    static std::string TextOf(const T& item) {
        if constexpr (requires { item->ToString(); }) {
            return item->ToString();
        } else {
            return base::Format("{0}", item);
        }
    }
};

}  // namespace Tessel
