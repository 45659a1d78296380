#pragma once

#include "gameplay/economy/base_reward.h"
#include "gameplay/quests/quest.h"

namespace QAL {

/// A kind of mission.
class MissionData : public BaseScriptableType {
public:
    static void Describe(base::TypeBuilder<MissionData>& type);

    base::Shared<engine::Sprite> icon;
    std::string title;
    std::string progressPrefix;
    std::string progressSuffix;
};

class MissionDatabase : public BaseScriptableTypeDatabase<MissionData> {};

using MissionDataReference = BaseScriptableTypeReference<MissionData>;

/// Goals of which three are active at a time, in order. Each is a quest that is saved under its title and index, so
/// those must not change between versions.
class MissionManager : public SafeInstancedBehaviour<MissionManager> {
public:
    static void Describe(base::TypeBuilder<MissionManager>& type);

    struct Mission {
        static void Describe(base::TypeBuilder<Mission>& type);

        enum class RewardType { CURRENCY_MONEY, CURRENCY_GEMS };

        /// Throws when the catalogue lacks its kind.
        void MakeQuest(base::Ref<engine::SceneObject> parent, int index);

        MissionDataReference type;
        double goal = 0;
        RewardType rewardType = RewardType::CURRENCY_MONEY;
        BaseReward::Size rewardSize = BaseReward::Size::SMALL;
        base::Ref<Components::ManualProgressQuest> quest;
    };

    std::vector<Mission> activeMissions() const;
    /// Whether one is ready to be handed in.
    bool hasCompletedMissions() const;
    /// Adds to every active mission of that kind.
    void ProgressMission(std::string_view kind, double amount);
    /// Tops the active missions up.
    void CheckHasActiveMissions();

    std::vector<Mission> missions;

private:
    void OnCreate() override;
};

}  // namespace QAL
