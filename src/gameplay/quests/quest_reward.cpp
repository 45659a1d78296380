/*
 * Waits for the quest on the same object to complete, then sends the reward to the local player by
 * the route that the mode picks. Each route gets the same callback, which raises
 * onCollectedReward. An instant reward, or none, raises it at once.
 */
#include "gameplay/quests/quest_reward.h"

#include "base/reflection/type_builder.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/quests/quest.h"
#include "gameplay/quests/quest_screens.h"

namespace QAL::Components {

using base::Ref;

void QuestReward::Describe(base::TypeBuilder<QuestReward>& type) {
    type.Field("rewardMode", &QuestReward::rewardMode);
    type.Field("optionalPickupSourceCharacter", &QuestReward::optionalPickupSourceCharacter);
    type.Field("reward", &QuestReward::reward);
}

void QuestReward::OnCreate() {
    // GiveReward reads the reward's type unchecked, so one has to exist from here on.
    if (!reward) reward = BaseReward::create();
    quest = GetComponent<Quest>();
    quest->onComplete.Add(this, &QuestReward::GiveReward);
}

void QuestReward::GiveReward() {
    // The screen or a pickup may call back long after this, so the callback is tied to the
    // component's life.
    const base::Action<> collected = base::WhileAlive(this, [this] { onCollectedReward.Raise(); });
    const Ref<GameCharacter> player = BasePlayerCharacter::localPlayer;
    // No pickup would ever arrive for a reward of nothing.
    if (rewardMode == RewardType::NO_REWARD || reward->type == BaseReward::Type::NONE) return collected();

    if (rewardMode == RewardType::UI_QUEST_REWARD_SCREEN) {
        UIQuestRewardScreen::instance->Show(reward, collected);
    } else if (rewardMode == RewardType::INSTANT) {
        reward->GiveInstant(player);
        collected();
    } else if (optionalPickupSourceCharacter) {
        reward->GiveUsingPickup(optionalPickupSourceCharacter, player, collected);
    } else {
        reward->GiveUsingPickup(object().position(), player, collected);
    }
}

}  // namespace QAL::Components
