/*
 * Turns the listed missions into quests, keeps a few of them active and passes progress on to
 * them. OnCreate makes each quest, and the other methods go through `Mission::quest`, so they need
 * it to have run. Progress comes in by kind of mission, and a quest that reaches its goal turns on
 * the mark of the mission button.
 */
#include "gameplay/missions/mission_manager.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/sprite.h"
#include "gameplay/missions/mission_screens.h"
#include "gameplay/quests/quest_reward.h"

namespace QAL {

using base::Ref;
using base::Shared;
using Components::ManualProgressQuest;
using Components::QuestReward;
using engine::SceneObject;

void MissionData::Describe(base::TypeBuilder<MissionData>& type) {
    type.Base<BaseScriptableType>();
    type.Field("icon", &MissionData::icon).Field("title", &MissionData::title);
    type.Field("progressPrefix", &MissionData::progressPrefix).Field("progressSuffix", &MissionData::progressSuffix);
}

void MissionManager::Describe(base::TypeBuilder<MissionManager>& type) {
    type.Field("missions", &MissionManager::missions);
}

void MissionManager::Mission::Describe(base::TypeBuilder<Mission>& type) {
    type.Field("type", &Mission::type).Field("goal", &Mission::goal).Field("rewardType", &Mission::rewardType);
    type.Field("rewardSize", &Mission::rewardSize);
}

void MissionManager::Mission::MakeQuest(Ref<SceneObject> parent, int index) {
    const Shared<MissionData> kind = type.data();
    if (!kind) throw base::Error("There is no kind of mission '{}'", type.type);

    // The name doubles as the quest's id: a mission titled "Logs" at index 2 becomes "Logs-2". The
    // index keeps two missions with the same title apart.
    const Ref<SceneObject> holder = SceneObject::Create(fmt::format("{}-{}", kind->title, index), parent);
    quest = holder->AddComponent<ManualProgressQuest>();
    quest->id = holder->name();
    quest->title = kind->title;
    quest->progressPrefix = kind->progressPrefix;
    quest->progressSuffix = kind->progressSuffix;
    quest->progressTargetValue = goal;
    quest->onProgressComplete.Add([] {
        if (const auto button = UIMissionButton::instance()) button->SetNotificationActive(true);
    });

    const auto payout = holder->AddComponent<QuestReward>();
    payout->rewardMode = QuestReward::RewardType::INSTANT;
    payout->reward->MakeCurrencyReward(CurrencyReference(rewardType == RewardType::CURRENCY_MONEY ? "money" : "gems"),
                                       rewardSize);
    // Comes last, when the id, the goal, the handler and the reward are in place.
    quest->Load();
}

void MissionManager::OnCreate() {
    for (int index = 0; Mission & mission : missions) mission.MakeQuest(&object(), index++);
}

std::vector<MissionManager::Mission> MissionManager::activeMissions() const {
    // Copies the missions, but each copy refers to the same quest, so calls on it reach the real
    // one.
    std::vector<Mission> active = missions;
    std::erase_if(active, [](const Mission& mission) { return !mission.quest->active(); });
    return active;
}

bool MissionManager::hasCompletedMissions() const {
    return std::ranges::any_of(activeMissions(),
                               [](const Mission& mission) { return mission.quest->readyToComplete(); });
}

void MissionManager::ProgressMission(std::string_view kind, double amount) {
    // Goes over a copy, so that handlers run by AddProgress may change `missions` without breaking
    // the loop.
    for (const Mission& mission : std::vector(missions)) {
        if (mission.type == kind) mission.quest->AddProgress(amount);
    }
}

void MissionManager::CheckHasActiveMissions() {
    constexpr size_t MAX_ACTIVE = 3;
    for (const Mission& mission : missions) {
        // Counted afresh at each step, since SetActive changes the number: with none active at
        // first, the counts are 0, 1 and 2, and at the fourth mission 3 ends the loop.
        if (activeMissions().size() >= MAX_ACTIVE) return;
        mission.quest->SetActive();
    }
}

}  // namespace QAL
