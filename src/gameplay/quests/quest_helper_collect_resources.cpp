/*
 * Turns what the local player gains of one resource into progress on the quest beside it.
 */
#include "gameplay/quests/quest_helper_collect_resources.h"

#include "base/reflection/type_builder.h"
#include "gameplay/character/base_player_character.h"

namespace QAL::Components {

void QuestHelperCollectResources::Describe(base::TypeBuilder<QuestHelperCollectResources>& type) {
    type.Field("resource", &QuestHelperCollectResources::resource);
}

void QuestHelperCollectResources::OnFirstFrame() {
    BasePlayerCharacter::localPlayer->resourceInventory->onItemAdded.Add(this, [this](const ResourceQuantity& added) {
        // Each gain is cut to a whole number on its own, so two gains of 0.5 add nothing.
        if (added.reference == resource) quest->AddProgress(base::TruncateToInt(added.amount()));
    });
}

}  // namespace QAL::Components
