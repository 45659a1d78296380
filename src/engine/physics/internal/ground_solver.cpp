#include "engine/physics/internal/ground_solver.h"

#include <algorithm>

namespace engine {

GroundSolver::GroundSolver(btDispatcher& dispatcher) : _dispatcher(dispatcher) {
    _floor.setActivationState(ISLAND_SLEEPING);
}

void GroundSolver::Add(btCollisionObject& body, uint64_t serial, std::span<const GroundContact> contacts,
                       float friction) {
    btPersistentManifold* manifold = nullptr;
    for (const GroundContact& contact : contacts) {
        // Ten contacts fill three manifolds, with 4, 4 and 2 points; one point more in a full one
        // would replace another.
        if (!manifold || manifold->getNumContacts() == MANIFOLD_CACHE_SIZE) {
            manifold = _dispatcher.getNewManifold(&body, &_floor);
            _manifolds.emplace_back(serial, manifold);
        }
        const btVector3 onFloor = contact.point - contact.normal * contact.distance;
        btManifoldPoint point(body.getWorldTransform().invXform(contact.point), onFloor, contact.normal,
                              contact.distance);
        point.m_positionWorldOnA = contact.point;
        point.m_positionWorldOnB = onFloor;
        point.m_index0 = contact.feature;
        // Level floor grips; the lip is slippery and the wall has no friction at all, so that nothing jams in it.
        const float levelness = contact.normal.y() * contact.normal.y();
        // The sixth power of the normal's y: on a slope of 45 degrees an eighth of the friction is
        // left.
        point.m_combinedFriction = body.getFriction() * friction * levelness * levelness * levelness;
        point.m_combinedRestitution = body.getRestitution();

        const Key key(serial, contact.feature);
        const auto last = std::ranges::lower_bound(_impulses, key, {}, &Impulse::key);
        if (last != _impulses.end() && last->key == key) point.m_appliedImpulse = last->strength;
        // Gaps can be wider than the manifold's breaking threshold, which Bullet asserts against
        // unless the point is predictive.
        manifold->addManifoldPoint(point, /*isPredictive=*/true);
    }
}

void GroundSolver::EndStep() {
    _impulses.clear();
    for (const auto& [serial, manifold] : _manifolds) {
        for (int index = 0; index < manifold->getNumContacts(); ++index) {
            const btManifoldPoint& point = manifold->getContactPoint(index);
            if (point.m_appliedImpulse > 0) _impulses.push_back({{serial, point.m_index0}, point.m_appliedImpulse});
        }
        _dispatcher.releaseManifold(manifold);
    }
    _manifolds.clear();
    // Add finds its keys by binary search.
    std::ranges::sort(_impulses, {}, &Impulse::key);
}

}  // namespace engine
