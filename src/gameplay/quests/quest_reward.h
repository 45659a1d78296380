#pragma once

#include "gameplay/economy/base_reward.h"

namespace QAL::Components {

class Quest;

/// Beside a quest: gives the local player its reward when it is completed.
class QuestReward : public engine::Component {
public:
    static void Describe(base::TypeBuilder<QuestReward>& type);

    enum class RewardType { NO_REWARD, PICKUP, UI_QUEST_REWARD_SCREEN, INSTANT };

    virtual void GiveReward();

    RewardType rewardMode = RewardType::PICKUP;
    base::Ref<GameCharacter> optionalPickupSourceCharacter;  ///< Who hands the pickup over.
    base::Shared<BaseReward> reward;                         ///< By default a new one of the game's kind.
    base::Event<> onCollectedReward;
    base::Ref<Quest> quest;

protected:
    void OnCreate() override;
};

}  // namespace QAL::Components
