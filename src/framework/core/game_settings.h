#pragma once

#include "framework/core/singletons.h"

namespace QAL {

/// The framework's settings: data/GameSettings.
class GameSettings : public SafeInstancedDataAsset<GameSettings> {
public:
    static void Describe(base::TypeBuilder<GameSettings>& type);

    bool useDeveloperMode = false;
    float transferAnimationTime = 1.5f;     ///< Seconds of one item's flight.
    float transferAnimationHeight = 4;      ///< Of its arc.
    float transferAnimationRotation = 180;  ///< Degrees that it turns on the way.
    int maxItemsPerTransferAnimation = 10;
    int modelsPerItemTransferAnimation = 1;
    int layerPlayer = 0;
    int layerWorld = 0;   ///< Of interaction zones and quest collectables.
    int layerDebris = 0;  ///< Of pickups with physics.
    int layerRagdoll = 0;
    int layerHitbox = 0;  ///< The only one that area damage hits.
};

}  // namespace QAL
