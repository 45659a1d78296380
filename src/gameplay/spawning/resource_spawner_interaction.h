#pragma once

#include "gameplay/spawning/resource_spawner.h"

namespace QAL {

/// Beside a spawner: the zone in which the player harvests it. It is open while there is something to harvest.
class ResourceSpawnerInteraction : public DynamicInteractionEntity {
public:
    static void Describe(base::TypeBuilder<ResourceSpawnerInteraction>& type);

    enum class GiveMode { SEND_TO_CHARACTER, MAKE_ALL_COLLECTIBLE };
    /// Of sending.
    enum class GiveTiming { FIXED, FROM_ANIMATION, NONE };

    GiveMode giveMode = GiveMode::SEND_TO_CHARACTER;
    GiveTiming giveTiming = GiveTiming::FIXED;
    float giveResourceFrequency = 0.25f;         ///< Seconds of game time.
    std::string giveResourceCharacterAnimation;  ///< Only fixed sending works without one.
    bool loopGiveAnimation = true;               ///< For a game's use.
    int numResourcesToGive = 1;
    bool requireCompleteProductionToUse = true;
    bool makePlayerLookAtTransform = false;
    base::Ref<engine::SceneObject> lookAtTransform;
    bool makeCollectiblesHavePhysics = false;
    base::Ref<engine::SceneObject> sendResourcesPoint;  ///< Where they set out from. May be absent.

private:
    void OnFirstFrame() override;
    void Tick() override;
    void Serve(base::Ref<GameCharacter> character);
    void Give(base::Ref<GameCharacter> character);
    void Turn(GameCharacter& character) const;
    void RefreshZone();

    base::OrderedMap<base::Identity, float> lastGivenTime;
    base::Ref<BaseResourceSpawner> resourceSpawner;
};

}  // namespace QAL
