/*
 * Gives entities overridable handlers for what happens at an interaction zone, and offers a
 * ready-made variant that turns each handler into a wired event. A zone's begin or finish reaches
 * the base class through its subscriptions, then the override, then the wired event of the
 * matching kind. For one begin the player handler runs first, then the object handler, then the
 * plain one.
 */
#pragma once

#include "engine/scene/wired_event.h"
#include "gameplay/entity/entity.h"
#include "gameplay/interaction/base_interaction.h"

namespace QAL {

/// An entity that hears of one zone, from its first frame on.
class DynamicInteractionEntity : public Entity {
public:
    static void Describe(base::TypeBuilder<DynamicInteractionEntity>& type);

    // Must be set before the first frame. The subscriptions stay with the zone found then, even if
    // another is assigned later.
    base::Ref<BaseInteraction> interactionPoint;

protected:
    DynamicInteractionEntity() = default;

    // The two player handlers run only if the object has a GameCharacter component itself; the
    // other four run for every object.
    virtual void OnPlayerBeginInteract(base::Ref<GameCharacter> /*character*/) {}
    virtual void OnPlayerFinishInteract(base::Ref<GameCharacter> /*character*/) {}
    virtual void OnSceneObjectBeginInteract(base::Ref<engine::SceneObject> /*other*/) {}
    virtual void OnSceneObjectFinishInteract(base::Ref<engine::SceneObject> /*other*/) {}
    virtual void OnBeginInteract() {}
    virtual void OnFinishInteract() {}

    // An override must call this one, or none of the handlers above will be connected.
    void OnFirstFrame() override;
};

/// Passes a zone's notifications on to wired events.
class DynamicInteractionEngineEvent : public DynamicInteractionEntity {
public:
    static void Describe(base::TypeBuilder<DynamicInteractionEngineEvent>& type);

    enum class EventType { GENERIC, SCENEOBJECT, PLAYER };

    EventType exposeEvents = EventType::GENERIC;  ///< Only a note: all of them are raised.
    engine::WiredEvent<base::Ref<GameCharacter>> onBeginInteractPlayer;
    engine::WiredEvent<base::Ref<GameCharacter>> onFinishInteractPlayer;
    engine::WiredEvent<base::Ref<engine::SceneObject>> onBeginInteractSceneObject;
    engine::WiredEvent<base::Ref<engine::SceneObject>> onFinishInteractSceneObject;
    engine::WiredEvent<> onBeginInteract;
    engine::WiredEvent<> onFinishInteract;

private:
    // These overrides can be private because they are reached only by virtual dispatch from the
    // base class's subscriptions.
    void OnPlayerBeginInteract(base::Ref<GameCharacter> character) override { onBeginInteractPlayer.Raise(character); }
    void OnPlayerFinishInteract(base::Ref<GameCharacter> character) override {
        onFinishInteractPlayer.Raise(character);
    }
    void OnSceneObjectBeginInteract(base::Ref<engine::SceneObject> other) override {
        onBeginInteractSceneObject.Raise(other);
    }
    void OnSceneObjectFinishInteract(base::Ref<engine::SceneObject> other) override {
        onFinishInteractSceneObject.Raise(other);
    }
    void OnBeginInteract() override { onBeginInteract.Raise(); }
    void OnFinishInteract() override { onFinishInteract.Raise(); }
};

}  // namespace QAL
