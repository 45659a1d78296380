#pragma once

#include <vector>

#include "base/ref.h"

namespace engine {

class Collider;
class ColliderProxy;
class ColliderTree;

/// Keeps track of what is inside each trigger, and tells both sides when that changes.
class Zones {
public:
    void SetTrigger(Collider& collider, bool isTrigger);
    /// Looks at every trigger, then sends the exits and the entries.
    void Update(const ColliderTree& tree);
    /// Sends the exits of a collider that has been switched off.
    void Remove(Collider& collider);

private:
    struct Visit {
        std::pair<uint64_t, uint64_t> serials;
        base::Ref<Collider> zone;
        base::Ref<Collider> visitor;

        /// False when either side has been switched off since, even if it is on again.
        bool isCurrent() const;
    };

    void FindVisitors(const ColliderProxy& zone, const ColliderTree& tree);
    void Enter(const Visit& visit);
    void Exit(Visit visit);

    std::vector<base::Ref<Collider>> _triggers;
    std::vector<Visit> _visits;  ///< Those whose entries have been sent, sorted.
    std::vector<Visit> _found;
    std::vector<Visit> _ended;
};

}  // namespace engine
