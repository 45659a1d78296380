#pragma once

#include "gameplay/interaction/base_interaction.h"

namespace QAL {

/// A zone that is a trigger. A player interacts from their first collider in until their last one out, and no sooner
/// than the zone's third frame.
class EnterInteraction : public BaseInteraction {
public:
    static constexpr float DEFAULT_RADIUS = 0.5f;

    using CharacterHandler = base::Action<base::Ref<GameCharacter>>;

    static base::Ref<EnterInteraction> Create(base::Vec3 position, float radius = DEFAULT_RADIUS,
                                              CharacterHandler onPlayerBeginInteract = nullptr,
                                              CharacterHandler onPlayerFinishInteract = nullptr);

    /// Whoever is standing in the zone when it opens begins at once.
    void SetInteractible(bool value) override;
    /// Also keeps `other` from beginning again when the zone opens.
    void CancelInteractionCompletely(base::Ref<engine::SceneObject> other);

    void OnZoneEnter(base::Ref<engine::Collider> other) override;
    void OnZoneExit(base::Ref<engine::Collider> other) override;

    /// Those inside that could interact when they entered.
    std::vector<base::Ref<engine::SceneObject>> objectsInArea;

protected:
    virtual void OnObjectEnterArea(base::Ref<engine::SceneObject> other);
    virtual void OnObjectExitArea(base::Ref<engine::SceneObject> other);
    void Tick() override;

private:
    struct Presence {
        bool operator==(const Presence&) const = default;

        base::Ref<engine::Component> item;  ///< The owner of the collider.
        base::Ref<engine::Collider> other;
    };

    static constexpr int DELAY_FRAMES = 2;

    bool HasAnyCollidersInArea(base::Ref<engine::Component> owner) const;

    int frames = 0;
    std::vector<base::Ref<engine::Component>> delayedCalls;
    std::vector<Presence> collidersInArea;
};

}  // namespace QAL
