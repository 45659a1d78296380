#pragma once

#include "engine/physics/internal/bullet_math.h"

namespace engine {

class ColliderProxy;

/// Finds colliders by place. It holds all of them, whether or not they take part in the simulation.
class ColliderTree {
public:
    using Leaf = btDbvtNode;

    Leaf* Insert(ColliderProxy& proxy, const Volume& volume) {
        ++_changes;
        return _tree.insert(volume, &proxy);
    }
    void Update(Leaf* leaf, Volume volume) {
        ++_changes;
        _tree.update(leaf, volume);
    }
    void Remove(Leaf* leaf) { _tree.remove(leaf); }

    /// Rebuilds the tree when many leaves have come or moved since the last call, as when a level is laid out.
    void Balance() {
        constexpr int MANY = 200;
        constexpr int BOTTOM_UP_LEAVES = 4;
        if (std::exchange(_changes, 0) > std::max(MANY, _tree.m_leaves / 2)) _tree.optimizeTopDown(BOTTOM_UP_LEAVES);
    }

    /// Calls `visit(proxy)` for the colliders whose volumes pass `test`, which must also pass every volume around
    /// those. `visit` must not change the tree.
    template <class Test, class Visit>
    void Search(Test test, Visit visit) const {
        if (_tree.m_root) Descend(*_tree.m_root, test, visit);
    }

    /// Null while the tree is empty.
    const Leaf* root() const { return _tree.m_root; }

    template <class Visit>
    void ForEachIn(const Volume& volume, Visit visit) const {
        Search([&](const Volume& other) { return Intersect(volume, other); }, visit);
    }

private:
    template <class Test, class Visit>
    static void Descend(const btDbvtNode& node, Test& test, Visit& visit) {
        if (!test(node.volume)) return;
        if (node.isleaf()) return visit(*static_cast<ColliderProxy*>(node.data));
        Descend(*node.childs[0], test, visit);
        Descend(*node.childs[1], test, visit);
    }

    btDbvt _tree;
    int _changes = 0;
};

}  // namespace engine
