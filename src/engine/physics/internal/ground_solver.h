#pragma once

#include <span>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/internal/ground_contact.h"

namespace engine {

/// Hands ground contacts to Bullet's solver for one step. Their impulses start the next step's solution.
class GroundSolver {
public:
    explicit GroundSolver(btDispatcher& dispatcher);

    /// `serial` names the body from one step to the next.
    void Add(btCollisionObject& body, uint64_t serial, std::span<const GroundContact> contacts, float friction);
    void EndStep();

private:
    using Key = std::pair<uint64_t, int>;  ///< A body and one of its features.

    struct Impulse {
        Key key;
        float strength = 0;
    };

    btDispatcher& _dispatcher;
    btCollisionObject _floor;
    std::vector<std::pair<uint64_t, btPersistentManifold*>> _manifolds;
    std::vector<Impulse> _impulses;  ///< Of the last step, sorted.
};

}  // namespace engine
