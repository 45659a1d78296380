#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace QAL {

class GameCharacter;

/// What other code sees of a zone.
class IGenericInteraction {
public:
    virtual ~IGenericInteraction() = default;

    /// In the order in which they began.
    virtual const std::vector<base::Ref<engine::SceneObject>>& interactingObjects() const = 0;
    virtual bool CanInteract(base::Ref<engine::SceneObject> other) const = 0;
    virtual void CancelInteraction(base::Ref<engine::SceneObject> other) = 0;
    virtual void SetInteractible(bool value) = 0;
    virtual bool GetInteractible() const = 0;

    /// A list of its own, so that interactions may end while it is walked.
    template <class T>
    std::vector<base::Ref<T>> GetInteractingObjectsOfType() const {
        std::vector<base::Ref<T>> found;
        for (const base::Ref<engine::SceneObject>& other : interactingObjects()) {
            if (const base::Ref<T> component = other ? other->GetComponent<T>() : nullptr) found.push_back(component);
        }
        return found;
    }

    // Raised in this order: the character's, if the object is one; the object's; the plain one.
    base::Event<base::Ref<GameCharacter>> onCharacterBeginInteract;
    base::Event<base::Ref<GameCharacter>> onCharacterFinishInteract;
    base::Event<base::Ref<engine::SceneObject>> onSceneObjectBeginInteract;
    base::Event<base::Ref<engine::SceneObject>> onSceneObjectFinishInteract;
    base::Event<> onBeginInteract;
    base::Event<> onFinishInteract;
};

/// A place where the player interacts with something, unless they are frozen.
class BaseInteraction : public engine::Component, public IGenericInteraction {
public:
    static void Describe(base::TypeBuilder<BaseInteraction>& type);

    const std::vector<base::Ref<engine::SceneObject>>& interactingObjects() const override { return _interacting; }
    bool CanInteract(base::Ref<engine::SceneObject> other) const override;
    void CancelInteraction(base::Ref<engine::SceneObject> other) override;
    void CancelAllInteractingObjects();
    /// Closing the zone ends every interaction.
    void SetInteractible(bool value) override;
    bool GetInteractible() const override { return isInteractible; }

    virtual void RaiseBeginInteraction(base::Ref<engine::SceneObject> other);
    virtual void RaiseFinishInteraction(base::Ref<engine::SceneObject> other);

    // Each runs once, at the next begin of any object.
    void AddOneTimeEvent(base::Action<> handler) { oneTimeEvents.Add(std::move(handler)); }
    void AddOneTimeEvent(base::Action<base::Ref<engine::SceneObject>> handler) {
        oneTimeObjectEvents.Add(std::move(handler));
    }
    /// Keeps those that take the object.
    void ClearOneTimeEvents() { oneTimeEvents.Clear(); }

    /// Runs `action` with the object's own `T`, if it has one.
    template <class T>
    static void HandleObjectAs(base::Ref<engine::SceneObject> other, const base::Action<base::Ref<T>>& action) {
        if (const base::Ref<T> component = other ? other->GetComponent<T>() : nullptr; component && action)
            action(component);
    }

    base::Ref<engine::SceneObject> interactionAvailableDisplay;  ///< Shown while the zone is open. May be absent.
    bool showDebugMessages = false;

protected:
    BaseInteraction() = default;

    /// The component of an allowed kind that `other` belongs to: a player.
    virtual base::Ref<engine::Component> AllowedOwnerOf(const engine::SceneObject& other) const;
    virtual void OnInteractibilityChanged();
    void OnDeactivate() override { CancelAllInteractingObjects(); }

    bool IsInteracting(base::Ref<engine::SceneObject> other) const {
        return std::ranges::count(_interacting, other) > 0;
    }
    void Debug(std::string_view message) const;

private:
    bool isInteractible = true;
    std::vector<base::Ref<engine::SceneObject>> _interacting;
    base::Event<> oneTimeEvents;
    base::Event<base::Ref<engine::SceneObject>> oneTimeObjectEvents;
};

}  // namespace QAL
