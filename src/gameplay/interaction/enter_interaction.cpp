/*
 * Turns trigger contacts into interactions. Each collider that enters is noted with the player
 * that owns it, so that a player with several colliders counts as one visitor. OnZoneEnter begins
 * the interaction, or queues the owner while the zone is in its first frames, and Tick replays the
 * queue. OnZoneExit finishes it once the last collider is out. Players inside a closed zone stay
 * noted, which lets SetInteractible begin with them when it opens.
 */
#include "gameplay/interaction/enter_interaction.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "framework/core/game_settings.h"

namespace QAL {

using base::Ref;
using base::Vec3;
using engine::SceneObject;

Ref<EnterInteraction> EnterInteraction::Create(Vec3 position, float radius, CharacterHandler onPlayerBeginInteract,
                                               CharacterHandler onPlayerFinishInteract) {
    const Ref<SceneObject> object = SceneObject::Create("EnterInteraction");
    object->setLayer(GameSettings::instance()->layerWorld);
    object->setPosition(position);
    const auto zone = object->AddComponent<EnterInteraction>();
    // Both handlers are connected before the collider exists, so no entry can come ahead of them.
    if (onPlayerBeginInteract) zone->onCharacterBeginInteract.Add(std::move(onPlayerBeginInteract));
    if (onPlayerFinishInteract) zone->onCharacterFinishInteract.Add(std::move(onPlayerFinishInteract));
    const auto sphere = object->AddComponent<engine::SphereCollider>();
    sphere->setTrigger(true);
    sphere->setRadius(radius);
    object->AddComponent<engine::RigidBody>()->setKinematic(true);
    return zone;
}

void EnterInteraction::SetInteractible(bool value) {
    BaseInteraction::SetInteractible(value);
    if (!value) return;
    // Drops those who can no longer interact, such as a player frozen since entering.
    std::erase_if(objectsInArea, [this](const Ref<SceneObject>& other) { return !CanInteract(other); });
    // Handlers of a begin may change objectsInArea, hence the copy. They may also close the zone,
    // hence the check on every pass.
    for (const Ref<SceneObject>& other : std::vector(objectsInArea)) {
        if (GetInteractible() && !IsInteracting(other)) RaiseBeginInteraction(other);
    }
}

void EnterInteraction::CancelInteractionCompletely(Ref<SceneObject> other) {
    CancelInteraction(other);
    std::erase(objectsInArea, other);
}

void EnterInteraction::OnZoneEnter(Ref<engine::Collider> other) {
    const Ref<engine::Component> owner = AllowedOwnerOf(other->object());
    const Ref<SceneObject> visitor = owner ? &owner->object() : nullptr;
    if (owner) {
        // The pair may be there already, as Tick calls this method again for a collider that was
        // noted earlier.
        if (std::ranges::count(collidersInArea, Presence{owner, other}) == 0) collidersInArea.push_back({owner, other});
        Debug(other->name() + " entered the trigger");
        if (std::ranges::count(objectsInArea, visitor) == 0 && CanInteract(visitor)) OnObjectEnterArea(visitor);
    }
    // Comes after the noting above, so that a visitor to a closed zone is known when it opens.
    if (!GetInteractible()) return Debug("not interactible - aborting interaction begin");
    if (!owner || IsInteracting(visitor) || !CanInteract(visitor)) return;
    // Two ticks raise frames from 0 to 2. An entry before that is queued and replayed by the third
    // tick; a later one begins at once.
    if (frames >= DELAY_FRAMES) return RaiseBeginInteraction(visitor);
    if (std::ranges::count(delayedCalls, owner) == 0) delayedCalls.push_back(owner);
}

void EnterInteraction::OnZoneExit(Ref<engine::Collider> other) {
    // The collider may be on its way out of the scene, so its owner is the one that was noted.
    const auto presence = std::ranges::find(collidersInArea, other, &Presence::other);
    if (presence == collidersInArea.end()) return;
    const Ref<engine::Component> owner = presence->item;
    collidersInArea.erase(presence);
    if (!owner) return;

    const Ref<SceneObject> visitor = &owner->object();
    if (other) {
        Debug(fmt::format("{} exited the trigger (interacting players contains us = {})", other->name(),
                          IsInteracting(visitor) ? "True" : "False"));
    }
    // With two colliders inside, the first exit stops here and the interaction goes on; the second
    // passes and ends it.
    if (HasAnyCollidersInArea(owner)) return;
    // Runs before the visitor leaves objectsInArea, so finish handlers still find them there.
    CancelInteraction(visitor);
    if (std::ranges::count(objectsInArea, visitor) > 0) OnObjectExitArea(visitor);
}

void EnterInteraction::OnObjectEnterArea(Ref<SceneObject> other) {
    Debug("Player Entered Area @ " + name());
    objectsInArea.push_back(other);
}

void EnterInteraction::OnObjectExitArea(Ref<SceneObject> other) {
    Debug("Player Exited Area @ " + name());
    std::erase(objectsInArea, other);
}

void EnterInteraction::Tick() {
    if (frames < DELAY_FRAMES) {
        ++frames;
        return;
    }
    // Taking the queue out first means that each owner is replayed once. A replay cannot queue
    // again, since frames has reached DELAY_FRAMES, and an owner who is interacting by now is
    // turned away by OnZoneEnter.
    for (const Ref<engine::Component>& owner : std::exchange(delayedCalls, {})) {
        // One who has left meanwhile would begin, and never finish.
        const auto inside = std::ranges::find(collidersInArea, owner, &Presence::item);
        if (inside != collidersInArea.end() && inside->other) OnZoneEnter(inside->other);
    }
}

bool EnterInteraction::HasAnyCollidersInArea(Ref<engine::Component> owner) const {
    // A pair whose collider reference has become null does not count as a presence.
    return std::ranges::any_of(collidersInArea, [&](const Presence& each) { return each.item == owner && each.other; });
}

}  // namespace QAL
