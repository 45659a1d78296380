/*
 * Registers the game's settings for reflection: a developer switch, the values of the transfer
 * animation and several layers.
 */
#include "framework/core/game_settings.h"

#include "base/reflection/type_builder.h"

namespace QAL {

// Each name is written by hand beside its member. Renaming a member leaves the text as it was, and
// a new setting stays unregistered until it gets an entry here.
void GameSettings::Describe(base::TypeBuilder<GameSettings>& type) {
    type.Field("useDeveloperMode", &GameSettings::useDeveloperMode);
    type.Field("transferAnimationTime", &GameSettings::transferAnimationTime);
    type.Field("transferAnimationHeight", &GameSettings::transferAnimationHeight);
    type.Field("transferAnimationRotation", &GameSettings::transferAnimationRotation);
    type.Field("maxItemsPerTransferAnimation", &GameSettings::maxItemsPerTransferAnimation);
    type.Field("modelsPerItemTransferAnimation", &GameSettings::modelsPerItemTransferAnimation);
    type.Field("layerPlayer", &GameSettings::layerPlayer).Field("layerWorld", &GameSettings::layerWorld);
    type.Field("layerDebris", &GameSettings::layerDebris).Field("layerRagdoll", &GameSettings::layerRagdoll);
    type.Field("layerHitbox", &GameSettings::layerHitbox);
}

}  // namespace QAL
