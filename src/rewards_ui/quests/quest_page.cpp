#include "rewards_ui/quests/quest_page.h"

#include <cmath>

#include "base/reflection/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "rewards_ui/screens/optional_parts.h"

namespace TavraSDK::UI {
namespace {

/// A share of work done, shown as none while there is nothing to do (the records give not a number then).
float Share(float fraction) { return std::isnan(fraction) ? 0.0f : fraction; }

}  // namespace

void TavraUIQuestCard::Describe(base::TypeBuilder<TavraUIQuestCard>& type) {
    type.Field("name", &TavraUIQuestCard::name)
        .Field("status", &TavraUIQuestCard::status)
        .Field("tasks", &TavraUIQuestCard::tasks)
        .Field("progress", &TavraUIQuestCard::progress)
        .Field("activeMarker", &TavraUIQuestCard::activeMarker)
        .Field("completeMarker", &TavraUIQuestCard::completeMarker)
        .Field("lockedMarker", &TavraUIQuestCard::lockedMarker);
}

void TavraUIQuestCard::Show(const UserQuest& quest) {
    name->text = quest.Get_MissionNameString();
    if (quest.Get_IsActive()) {
        status->text = quest.Get_MissionInProgressString();
    } else if (quest.Get_IsComplete()) {
        status->text = "Completed " + quest.Get_CompletedDateString();
    } else {
        status->text = "Locked";
    }
    tasks->text = quest.Get_TaskCompletionProgressString();
    if (progress) progress->setValue(Share(quest.Get_TaskProgressPercentage()));
    SetActive(activeMarker, quest.Get_IsActive());
    SetActive(completeMarker, quest.Get_IsComplete() && !quest.Get_IsActive());
    SetActive(lockedMarker, quest.Get_IsLocked());
}

void TavraUIQuests::Describe(base::TypeBuilder<TavraUIQuests>& type) {
    type.Base<API::ServerDataListener<UserFractionalPrizeList>>()
        .Field("loading", &TavraUIQuests::loading)
        .Field("content", &TavraUIQuests::content)
        .Field("prizeImage", &TavraUIQuests::prizeImage)
        .Field("rewardName", &TavraUIQuests::rewardName)
        .Field("questProgress", &TavraUIQuests::questProgress)
        .Field("questProgressBar", &TavraUIQuests::questProgressBar)
        .Field("topSection", &TavraUIQuests::topSection)
        .Field("missionText", &TavraUIQuests::missionText)
        .Field("unlockButton", &TavraUIQuests::unlockButton)
        .Field("unlockButtonText", &TavraUIQuests::unlockButtonText)
        .Field("completeSection", &TavraUIQuests::completeSection)
        .Field("completeText", &TavraUIQuests::completeText)
        .Field("claimButton", &TavraUIQuests::claimButton)
        .Field("particles", &TavraUIQuests::particles)
        .Field("cardTemplate", &TavraUIQuests::cardTemplate);
}

void TavraUIQuests::OnCreate() {
    cardTemplate->object().SetActive(false);
    SetActive(content, false);
    SetActive(loading, true);
    unlockButton->onClick.Add(this, [this] {
        if (Data) Data->UnlockNextQuest();
    });
    claimButton->onClick.Add(this, [this] {
        if (Data) Data->ClaimFractionalPrize();
    });
    ServerDataListener<UserFractionalPrizeList>::OnCreate();
}

void TavraUIQuests::OnRefresh(const base::Shared<UserFractionalPrizeList>& prize) {
    SetActive(loading, false);
    SetActive(content, true);
    ShowPrize(*prize);
    BuildCards(*prize);
}

void TavraUIQuests::ShowPrize(UserFractionalPrizeList& prize) {
    const int state = prize.Get_State();
    const bool isDone = prize.Get_PrizeQuestComplete();
    rewardName->text = isDone ? "All prizes won!" : prize.Get_QuestRewardName();
    questProgress->text = isDone ? "" : prize.Get_QuestProgressString();
    if (questProgressBar) {
        questProgressBar->object().SetActive(!isDone);
        questProgressBar->setValue(Share(prize.Get_QuestProgressPercentage()));
    }
    if (prizeImage) {
        prizeImage->object().SetActive(!prize.questImageUrl().empty());
        if (!prize.questImageUrl().empty()) prize.Assign_QuestImage(*prizeImage);
    }

    // The onboarding quest and a quest in progress both say which mission runs; only a finished one can unlock more.
    const UserQuest* current = prize.currentQuest();
    SetActive(topSection, prize.Get_ShowTopSection() || state == 0);
    if (prize.Get_CurrentMissionComplete()) {
        missionText->text = prize.Get_MissionCompleteString();
    } else {
        missionText->text = current ? current->Get_MissionInProgressString() : "";
    }
    unlockButton->object().SetActive(state == 2);
    unlockButtonText->text = prize.Get_UnlockNextMissionButtonString();

    SetActive(completeSection, state == 3 || state == 4);
    completeText->text = state == 4 ? prize.Get_PrizeQuestCompleteText() : prize.Get_AlreadySentCompleteText();
    claimButton->object().SetActive(prize.Get_CanClaim() && state == 3);
    SetActive(particles, prize.ShouldPlayParticles());
}

void TavraUIQuests::BuildCards(const UserFractionalPrizeList& prize) {
    for (const auto& card : _cards) {
        if (card) card->object().Destroy();
    }
    _cards.clear();
    for (const UserQuest& quest : prize.quests) {
        const auto card = engine::Instantiate(cardTemplate, cardTemplate->object().parent());
        card->object().SetActive(true);
        card->Show(quest);
        _cards.push_back(card);
    }
}

}  // namespace TavraSDK::UI
