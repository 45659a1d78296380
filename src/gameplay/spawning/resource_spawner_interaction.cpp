/*
 * Hands a spawner's goods to the players in its interaction zone. A tick serves those players
 * while there are items, then normally opens or closes the zone to match the stock. Serving either
 * makes the whole stock collectible once or sends a few items at a time, paced by a clock for each
 * character or by a gesture animation.
 */
#include "gameplay/spawning/resource_spawner_interaction.h"

#include "base/reflection/type_builder.h"
#include "engine/scene/time.h"
#include "gameplay/character/base_player_character.h"

namespace QAL {

using base::Ref;

void ResourceSpawnerInteraction::Describe(base::TypeBuilder<ResourceSpawnerInteraction>& type) {
    using Self = ResourceSpawnerInteraction;
    type.Base<DynamicInteractionEntity>();
    type.Field("giveMode", &Self::giveMode).Field("giveTiming", &Self::giveTiming);
    type.Field("giveResourceFrequency", &Self::giveResourceFrequency);
    type.Field("giveResourceCharacterAnimation", &Self::giveResourceCharacterAnimation);
    type.Field("loopGiveAnimation", &Self::loopGiveAnimation).Field("numResourcesToGive", &Self::numResourcesToGive);
    type.Field("requireCompleteProductionToUse", &Self::requireCompleteProductionToUse);
    type.Field("makePlayerLookAtTransform", &Self::makePlayerLookAtTransform);
    type.Field("lookAtTransform", &Self::lookAtTransform);
    type.Field("makeCollectiblesHavePhysics", &Self::makeCollectiblesHavePhysics);
    type.Field("sendResourcesPoint", &Self::sendResourcesPoint);
}

// Tick uses the spawner unchecked, so one has to sit on the same object.
void ResourceSpawnerInteraction::OnFirstFrame() {
    DynamicInteractionEntity::OnFirstFrame();
    resourceSpawner = GetComponent<BaseResourceSpawner>();
}

void ResourceSpawnerInteraction::Tick() {
    if (!interactionPoint) return;
    if (resourceSpawner->hasItems()) {
        for (const auto& player : interactionPoint->GetInteractingObjectsOfType<BasePlayerCharacter>()) {
            if (giveMode == GiveMode::MAKE_ALL_COLLECTIBLE && resourceSpawner->hasMadeResourcesCollectible) return;
            Serve(player);
        }
    }
    RefreshZone();
}

void ResourceSpawnerInteraction::Serve(Ref<GameCharacter> character) {
    const std::string& gesture = giveResourceCharacterAnimation;
    // False while the gesture still plays, which keeps the modes that depend on it from starting
    // anew on every tick.
    const bool canGesture = !gesture.empty() && !character->IsPlayingAnimation(gesture);
    if (giveMode == GiveMode::MAKE_ALL_COLLECTIBLE) {
        if (!canGesture) return;
        Turn(*character);
        resourceSpawner->MakeResourcesCollectible(makeCollectiblesHavePhysics);
        character->PlayAnimation(gesture);
    } else if (giveTiming == GiveTiming::FIXED) {
        // The reference points into the map, so setting it restarts this character's own wait. At
        // 0.25, a gift at 10.0 is followed by none at 10.1 and one at 10.25. A slow frame still
        // gives once, as missed turns are not made up.
        if (float& last = lastGivenTime[character->identity()]; engine::Time::time() - last >= giveResourceFrequency) {
            last = engine::Time::time();
            Turn(*character);
            Give(character);
        }
        if (canGesture) character->PlayAnimation(gesture);
    } else if (giveTiming == GiveTiming::FROM_ANIMATION && canGesture) {
        Turn(*character);
        // The gift is tied to this component's life because it runs later, from the animation.
        character->PlayAnimation(gesture, base::Action<>(),
                                 base::WhileAlive(this, [this, character] { Give(character); }));
    }
}

void ResourceSpawnerInteraction::Give(Ref<GameCharacter> character) {
    const auto source = sendResourcesPoint ? std::optional(sendResourcesPoint->position()) : std::nullopt;
    resourceSpawner->SendResourcesToCharacter(character, numResourcesToGive, source);
}

void ResourceSpawnerInteraction::Turn(GameCharacter& character) const {
    // lookAtTransform must be set wherever the flag is on.
    if (makePlayerLookAtTransform) character.LookAt(lookAtTransform->position());
}

// Opening and closing use different tests. When sending, with complete production required and a
// maximum of 5, the zone opens at 5, stays open while 4 to 1 are left, and closes at 0.
void ResourceSpawnerInteraction::RefreshZone() {
    const bool isSpent = !resourceSpawner->hasItems() || resourceSpawner->hasMadeResourcesCollectible;
    if (isSpent && interactionPoint->GetInteractible()) interactionPoint->SetInteractible(false);
    const bool isReady =
        requireCompleteProductionToUse ? resourceSpawner->isFullyProduced() : resourceSpawner->hasItems();
    if (isReady && !interactionPoint->GetInteractible()) interactionPoint->SetInteractible(true);
}

}  // namespace QAL
