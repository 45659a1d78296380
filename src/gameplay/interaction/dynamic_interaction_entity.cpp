/*
 * Connects an entity to the six events of its interaction zone. The subscriptions are made once,
 * in the first frame, and lead to virtual handlers, so a derived class reacts by overriding the
 * ones it needs. The second class describes the wired events into which it passes the same
 * notifications.
 */
#include "gameplay/interaction/dynamic_interaction_entity.h"

#include "base/reflection/type_builder.h"
#include "gameplay/character/base_character.h"

namespace QAL {

void DynamicInteractionEntity::Describe(base::TypeBuilder<DynamicInteractionEntity>& type) {
    type.Base<Entity>();
    type.Field("interactionPoint", &DynamicInteractionEntity::interactionPoint);
}

void DynamicInteractionEntity::OnFirstFrame() {
    using Self = DynamicInteractionEntity;
    // Without a zone the error is logged and no handler is ever connected; the entity itself
    // carries on.
    if (!interactionPoint) return base::LogError("'{}' does not have a playerInteraction set!", name());
    // A pointer to a virtual method calls the most derived override, so derived classes need no
    // subscriptions of their own.
    interactionPoint->onCharacterBeginInteract.Add(this, &Self::OnPlayerBeginInteract);
    interactionPoint->onCharacterFinishInteract.Add(this, &Self::OnPlayerFinishInteract);
    interactionPoint->onSceneObjectBeginInteract.Add(this, &Self::OnSceneObjectBeginInteract);
    interactionPoint->onSceneObjectFinishInteract.Add(this, &Self::OnSceneObjectFinishInteract);
    interactionPoint->onBeginInteract.Add(this, &Self::OnBeginInteract);
    interactionPoint->onFinishInteract.Add(this, &Self::OnFinishInteract);
}

void DynamicInteractionEngineEvent::Describe(base::TypeBuilder<DynamicInteractionEngineEvent>& type) {
    using Self = DynamicInteractionEngineEvent;
    type.Base<DynamicInteractionEntity>();
    type.Field("exposeEvents", &Self::exposeEvents).Field("onBeginInteractPlayer", &Self::onBeginInteractPlayer);
    type.Field("onFinishInteractPlayer", &Self::onFinishInteractPlayer);
    type.Field("onBeginInteractSceneObject", &Self::onBeginInteractSceneObject);
    type.Field("onFinishInteractSceneObject", &Self::onFinishInteractSceneObject);
    type.Field("onBeginInteract", &Self::onBeginInteract).Field("onFinishInteract", &Self::onFinishInteract);
}

}  // namespace QAL
