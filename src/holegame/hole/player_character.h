#pragma once

#include <array>

#include "gameplay/character/base_player_character.h"
#include "holegame/skins/hole_skin.h"

namespace engine {
class Renderer;
}

/// The hole. It moves and pulls only while the game is being played, but swallows whatever is still falling.
class PlayerCharacter : public QAL::BaseJoystickControlledPlayerCharacter {
public:
    static void Describe(base::TypeBuilder<PlayerCharacter>& type);

    // Each pair is the value at a size value of 0 and of 1.
    static constexpr float minScale = 0.62877f;
    static constexpr float maxScale = 2.3f;
    static constexpr float minSpeedBoost = 0;
    static constexpr float maxSpeedBoost = 0.4f;
    static constexpr float minCameraDistance = 0;
    static constexpr float maxCameraDistance = 3;

    static constexpr float startFieldOfView = 60;
    static constexpr float magnetRadius = 3.5f;
    static constexpr float magnetForce = 13;

    float speed() const override;
    /// Where effects on the hole are played.
    base::Vec3 effectPosition() const { return object().position() + base::UP * 0.5f; }

    void OnReset();
    void OnConsumeBlock(base::Ref<engine::SceneObject> piece);
    void OnLevelUp();
    /// Takes on the current size value.
    void RefreshScale();
    void SetScale(float dt);

    void ShowSkin(const HoleSkinReference& shown);
    /// Also refreshes the timer, as a skin may lengthen the round.
    void ShowSkin(const HoleSkin& shown);

    static inline base::Ref<PlayerCharacter> localPlayer;
    static inline base::Event<> onBlockConsumed;
    static inline base::Event<> onHoleSizeUp;  ///< Before the new scale is applied.
    // Of this attempt. The result screen pays the money out.
    static inline int numPiecesCollected = 0;
    static inline double moneyCollected = 0;

    base::Ref<engine::Renderer> holeInterior;  ///< The shaft.
    base::Ref<engine::SceneObject> boostMagnetEffect;
    base::Ref<engine::SceneObject> boostIncomeEffect;
    base::Ref<engine::SceneObject> gameCamera;   ///< Backs away along its local z as the hole grows.
    base::Ref<engine::SceneObject> timerMarker;  ///< Where the round's clock floats.
    HoleSkinReference skin;

private:
    void OnCreate() override;
    void Tick() override;
    void LateTick() override;
    void PhysicsTick() override;

    float scaleDt = 1;
    std::array<base::Ref<engine::Collider>, 32> magnetHits;
};
