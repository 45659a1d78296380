/*
 * Compares what lies in each trigger now with the visits already announced, and sends enter and
 * exit messages for the difference. Update gathers pairs through FindVisitors, sorts them by
 * serials, and passes them to Exit and then Enter, which alone change _visits. Handlers run in the
 * middle of this and may switch colliders off, so _visits is changed before a message goes out,
 * and a visit is checked again before each entry message.
 */
#include "engine/physics/internal/zones.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/collider_proxy.h"

namespace engine {
namespace {

using base::Ref;
using Message = void (Component::*)(Ref<Collider>);

/// Tells the receiver's object, and that of its rigid body.
void Send(Message message, Ref<Collider> receiver, Ref<Collider> other) {
    if (!receiver) return;
    // The body and the object are fetched before the first message, since its handler may destroy
    // the receiver.
    const Ref<RigidBody> body = receiver->attachedBody();
    const Ref<SceneObject> object = &receiver->object();
    object->Notify(message, other);
    if (body && object != &body->object()) body->object().Notify(message, other);
}

/// A zone that has been deactivated still learns that it is empty now.
void SendExitToZone(Ref<Collider> zone, Ref<Collider> visitor) {
    if (!zone || zone->object().activeInHierarchy()) return Send(&Component::OnZoneExit, zone, visitor);
    for (const Ref<Component>& component : zone->object().GetComponents<Component>()) {
        if (component) base::Guarded("OnZoneExit", component.get(), [&] { component->OnZoneExit(visitor); });
    }
}

bool CanMove(const ColliderProxy& proxy) { return proxy.body() || proxy.isCharacter(); }

}  // namespace

bool Zones::Visit::isCurrent() const {
    const ColliderProxy* first = ColliderProxy::Of(zone);
    const ColliderProxy* second = ColliderProxy::Of(visitor);
    return first && second && std::pair(first->serial(), second->serial()) == serials;
}

void Zones::SetTrigger(Collider& collider, bool isTrigger) {
    const Ref<Collider> trigger = &collider;
    if (!isTrigger) {
        std::erase(_triggers, trigger);
    } else if (std::ranges::find(_triggers, trigger) == _triggers.end()) {
        _triggers.push_back(trigger);
    }
}

void Zones::Update(const ColliderTree& tree) {
    _found.clear();
    // Every listed trigger must still have a proxy here; Remove takes a collider off the list for
    // that reason.
    for (const Ref<Collider>& trigger : _triggers) FindVisitors(*ColliderProxy::Of(trigger), tree);
    std::ranges::sort(_found, {}, &Visit::serials);

    _ended.clear();
    // Both ranges must be sorted by serials. With visits (1,2) and (1,5) and found (1,5) and
    // (3,4), the visit (1,2) ends and (3,4) begins. The ended ones are copied out because Exit
    // erases from _visits.
    std::ranges::set_difference(_visits, _found, std::back_inserter(_ended), {}, &Visit::serials, &Visit::serials);
    for (const Visit& visit : _ended) Exit(visit);
    for (const Visit& visit : _found) Enter(visit);
}

void Zones::FindVisitors(const ColliderProxy& zone, const ColliderTree& tree) {
    // A zone made of triangles, or an empty one, finds no visitors.
    if (!zone.shape().convex()) return;
    const Probe probe{*zone.shape().convex(), zone.pose()};
    tree.ForEachIn(zone.volume(), [&](const ColliderProxy& other) {
        // Two triggers meet once, from the side of the older.
        if (other.isTrigger() && other.serial() <= zone.serial()) return;
        // One side has to be able to move, and colliders of the same body do not visit each other.
        if ((!CanMove(zone) && !CanMove(other)) || (zone.body() && zone.body() == other.body())) return;
        if (!other.DistanceTo(probe, 0)) return;
        _found.push_back({{zone.serial(), other.serial()}, &zone.collider(), &other.collider()});
    });
}

void Zones::Enter(const Visit& visit) {
    const auto place = std::ranges::lower_bound(_visits, visit.serials, {}, &Visit::serials);
    // Skips visits that go on from the last update, and those whose zone or visitor an earlier
    // handler has switched off.
    if ((place != _visits.end() && place->serials == visit.serials) || !visit.isCurrent()) return;
    // Recorded first, so that a handler that switches off either side gets a matching exit through
    // Remove.
    _visits.insert(place, visit);
    Send(&Component::OnZoneEnter, visit.zone, visit.visitor);
    if (visit.isCurrent()) Send(&Component::OnZoneEnter, visit.visitor, visit.zone);
}

// Taken by value, because Remove passes an element of _visits, which the erasure would destroy. A
// visit that is already gone sends nothing, so no exit is sent twice.
void Zones::Exit(Visit visit) {
    if (std::erase_if(_visits, [&](const Visit& other) { return other.serials == visit.serials; }) == 0) return;
    if (Engine::isQuitting()) return;
    SendExitToZone(visit.zone, visit.visitor);
    if (visit.visitor && visit.visitor->isTrigger()) return SendExitToZone(visit.visitor, visit.zone);
    Send(&Component::OnZoneExit, visit.visitor, visit.zone);
}

void Zones::Remove(Collider& collider) {
    SetTrigger(collider, false);
    const auto isItsOwn = [&](const Visit& visit) { return visit.zone == &collider || visit.visitor == &collider; };
    // Searched afresh each time, because a handler may end further visits.
    for (auto visit = _visits.begin(); (visit = std::ranges::find_if(_visits, isItsOwn)) != _visits.end();)
        Exit(*visit);
}

}  // namespace engine
