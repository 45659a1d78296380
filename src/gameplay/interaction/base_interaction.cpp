/*
 * Keeps the list of objects that are interacting with a zone and tells listeners when each begins
 * and finishes. Derived zones decide when to call RaiseBeginInteraction; the cancel methods lead
 * to RaiseFinishInteraction. The list is updated before the events are raised, so handlers find a
 * beginning object in it and a finishing one gone.
 */
#include "gameplay/interaction/base_interaction.h"

#include "base/reflection/type_builder.h"
#include "gameplay/character/base_player_character.h"

namespace QAL {

using base::Ref;
using engine::SceneObject;

void BaseInteraction::Describe(base::TypeBuilder<BaseInteraction>& type) {
    using Self = BaseInteraction;
    type.Field("interactionAvailableDisplay", &Self::interactionAvailableDisplay);
    type.Field("showDebugMessages", &Self::showDebugMessages).Field("isInteractible", &Self::isInteractible);
    type.Method("SetInteractible", &Self::SetInteractible);
}

// Looks at the player alone; whether the zone is open is a separate question that callers put to
// GetInteractible.
bool BaseInteraction::CanInteract(Ref<SceneObject> other) const {
    const auto player = other ? other->GetComponentInParent<BasePlayerCharacter>() : nullptr;
    return player && !player->isFrozen;
}

Ref<engine::Component> BaseInteraction::AllowedOwnerOf(const SceneObject& other) const {
    return other.GetComponentInParent<BasePlayerCharacter>();
}

void BaseInteraction::CancelInteraction(Ref<SceneObject> other) {
    // The check keeps a finish from being raised for an object that never began.
    if (IsInteracting(other)) RaiseFinishInteraction(other);
}

void BaseInteraction::CancelAllInteractingObjects() {
    // Walks a copy, since each cancel erases from _interacting.
    for (const Ref<SceneObject>& other : std::vector(_interacting)) CancelInteraction(other);
    _interacting.clear();
}

void BaseInteraction::SetInteractible(bool value) {
    isInteractible = value;
    // The flag is already set here, so the hook and the finish handlers that follow see the new
    // state.
    OnInteractibilityChanged();
    if (!value) CancelAllInteractingObjects();
}

void BaseInteraction::OnInteractibilityChanged() {
    if (interactionAvailableDisplay) interactionAvailableDisplay->SetActive(isInteractible);
}

// Does not look for duplicates: callers check IsInteracting first, or the object would be listed
// twice.
void BaseInteraction::RaiseBeginInteraction(Ref<SceneObject> other) {
    Debug("Player Begin Interaction @ " + name());
    _interacting.push_back(other);
    HandleObjectAs<GameCharacter>(other, [this](auto character) { onCharacterBeginInteract.Raise(character); });
    onSceneObjectBeginInteract.Raise(other);
    onBeginInteract.Raise();
    // Handlers are moved out before they run. One that registers another one-time event thus books
    // it for the next begin, and a begin nested in a handler does not run the same ones again.
    std::exchange(oneTimeEvents, {}).Raise();
    std::exchange(oneTimeObjectEvents, {}).Raise(other);
}

void BaseInteraction::RaiseFinishInteraction(Ref<SceneObject> other) {
    Debug("Player Finish Interaction @ " + name());
    if (const auto found = std::ranges::find(_interacting, other); found != _interacting.end())
        _interacting.erase(found);
    HandleObjectAs<GameCharacter>(other, [this](auto character) { onCharacterFinishInteract.Raise(character); });
    onSceneObjectFinishInteract.Raise(other);
    onFinishInteract.Raise();
}

void BaseInteraction::Debug(std::string_view message) const {
    if (showDebugMessages) base::Log(base::LogLevel::Info, message);
}

}  // namespace QAL
