/*
 * Shows the active missions as rows and lets a finished one be handed in. Opening the screen tops
 * up the missions and builds the list from MissionManager; a successful hand-in from a row tops
 * them up again and has the whole list rebuilt. The mission button's mark goes out on opening and
 * is worked out anew on closing.
 */
#include "gameplay/missions/mission_screens.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "gameplay/quests/quest_reward.h"

namespace QAL {

using base::Shared;
using Components::Quest;

void UIMission::Describe(base::TypeBuilder<UIMission>& type) {
    type.Field("icon", &UIMission::icon).Field("title", &UIMission::title).Field("progress", &UIMission::progress);
    type.Field("targetProgress", &UIMission::targetProgress).Field("completeBase", &UIMission::completeBase);
    type.Field("inProgressBase", &UIMission::inProgressBase);
    type.Field("rewardAmountComplete", &UIMission::rewardAmountComplete);
    type.Field("rewardAmountInProgress", &UIMission::rewardAmountInProgress);
    type.Field("completeButton", &UIMission::completeButton);
}

void UIMission::Refresh() {
    const Shared<MissionData> kind = data.type.data();
    const Quest& quest = *data.quest;
    icon->sprite = kind->icon;
    title->text = kind->title;
    progress->text = kind->progressPrefix + Quest::ProgressText(quest.progress());
    targetProgress->text = kind->progressPrefix + Quest::ProgressText(quest.progressTargetValue) + kind->progressSuffix;
    completeBase->SetActive(quest.readyToComplete());
    inProgressBase->SetActive(!quest.readyToComplete());
    rewardAmountInProgress->text = rewardAmountComplete->text = quest.reward()->reward->asString();
    // A row can be refreshed more than once; without clearing, one click would hand in several
    // times.
    completeButton->onClick.Clear();
    completeButton->onClick.Add(this, &UIMission::HandIn);
}

void UIMission::HandIn() {
    completeButton->setEnabled(false);
    if (!data.quest->TryToComplete()) return;
    completeButton->setEnabled(true);
    // New missions have to start before the list is built, because it takes in only active ones.
    MissionManager::instance()->CheckHasActiveMissions();
    UIMissionScreen::instance->list->BuildList();
}

void UIMissionList::BuildList() {
    // Without this, a rebuild would put the new rows after the old ones.
    ClearList();
    for (const MissionManager::Mission& mission : MissionManager::instance()->activeMissions()) AddItem(mission);
}

void UIMissionButton::Describe(base::TypeBuilder<UIMissionButton>& type) {
    type.Field("exclamationMark", &UIMissionButton::exclamationMark);
}

void UIMissionScreen::Describe(base::TypeBuilder<UIMissionScreen>& type) {
    type.Base<UIBaseScreen>();
    type.Field("list", &UIMissionScreen::list);
}

void UIMissionScreen::OnCreate() {
    // Set before the base's own OnCreate, so code that runs from there can already find the
    // screen.
    instance = this;
    UIBaseScreen::OnCreate();
}

void UIMissionScreen::Show() {
    UIBaseScreen::Show();
    UIMissionButton::instance()->SetNotificationActive(false);
    MissionManager::instance()->CheckHasActiveMissions();
    list->BuildList();
}

void UIMissionScreen::Hide() {
    UIBaseScreen::Hide();
    // A mission left ready on the screen lights the mark again.
    UIMissionButton::instance()->CheckNotificationStatus();
}

}  // namespace QAL
