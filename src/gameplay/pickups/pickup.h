#pragma once

#include "gameplay/interaction/dynamic_interaction_entity.h"

namespace engine {
class RigidBody;
}

namespace QAL {

/// Something that the player collects by walking into it, or that is sent to a character. It reads what it is from
/// `data` in its first frame, or sooner when it is collected before that.
class Pickup : public DynamicInteractionEntity {
public:
    static void Describe(base::TypeBuilder<Pickup>& type);

    enum class ExpiryMode { DESTROY, GIVE_TO_PLAYER, DO_NOTHING };

    using Character = base::Ref<GameCharacter>;
    using Place = base::Ref<engine::SceneObject>;

    /// In place of a layer: the one for debris.
    static constexpr int DEBRIS_LAYER = -1;

    virtual void TryToCollect(Character character, Place receivePosition = nullptr);
    /// `callback` runs once, when the pickup has arrived, also when nothing of it fitted.
    virtual void SendToCharacter(Character character, Place sendToPosition = nullptr,
                                 base::Action<> callback = nullptr);
    /// A player who is standing in its zone collects it at once.
    virtual void SetCollectible(bool value);
    virtual void SetModel(Place newModel, float scale = 1);
    virtual void PlayCollectAnimation(Place target, base::Action<> callback);

    // Each throws the pickup up and away. They give nothing when it has physics already, or the first has no model.
    virtual base::Ref<engine::RigidBody> AddPhysics(float randomForce, float randomTorque, int layer = DEBRIS_LAYER);
    virtual base::Ref<engine::RigidBody> AddPhysicsSphere(float radius, float randomForce, float randomTorque,
                                                          int layer = DEBRIS_LAYER);

    base::Json data = base::Json::object();
    base::Event<> onInitialize;
    base::Event<Character> onPickup;
    base::Event<> onPickupAnimationFinished;  ///< Its listeners are served once.
    base::Event<> onExpired;
    Place modelParent;
    bool isCollected = false;
    bool isCollectible = true;
    bool hasPhysics = false;
    Place model;

protected:
    virtual void ReadPayload() {}
    /// Flies to `receivePosition`, or else to the character's body, and is destroyed there.
    virtual void OnCollect(Character character, Place receivePosition);
    void OnPlayerBeginInteract(Character character) override { TryToCollect(character); }
    void OnFirstFrame() override;

    void MarkCollected(Character character);
    /// Tells those who wait for the flight, and destroys the pickup if it has been collected.
    void Arrive();
    /// `Arrive`, for later.
    base::Action<> arrival();

private:
    void EnsurePayload();
    void Expire();
    base::Ref<engine::RigidBody> Throw(float randomForce, float randomTorque);

    bool _hasReadPayload = false;
};

}  // namespace QAL
