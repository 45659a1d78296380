/*
 * Draws the active quests and the reward screen. The quest list rebuilds its rows whenever the
 * shared set of active quests changes, and each row follows the progress of its own quest in
 * between. The reward screen holds one offered reward and its callback until the player collects.
 * Collecting gives the reward first and then calls back.
 */
#include "gameplay/quests/quest_screens.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "gameplay/economy/currency_util.h"

namespace QAL::UI {

using base::Ref;
using Components::Quest;

void UIQuest::Describe(base::TypeBuilder<UIQuest>& type) {
    type.Field("title", &UIQuest::title).Field("progress", &UIQuest::progress);
    type.Field("uncompleteTitleColor", &UIQuest::uncompleteTitleColor);
    type.Field("completeTitleColor", &UIQuest::completeTitleColor);
    type.Field("uncompleteNumberColor", &UIQuest::uncompleteNumberColor);
    type.Field("completeNumberColor", &UIQuest::completeNumberColor);
}

void UIQuest::OnAdded(Ref<Quest> quest) {
    BaseUIListItem::OnAdded(quest);
    quest->onProgress.Add(this, &UIQuest::Refresh);
}

void UIQuest::OnRemoved() {
    // A quest can outlast its row, since BuildList also clears the rows of quests that are still
    // active.
    if (data) data->onProgress.RemoveAll(this);
}

void UIQuest::Refresh() {
    title->text = data->title;
    title->color = data->readyToComplete() ? completeTitleColor : uncompleteTitleColor;
    progress->text = data->progressString();
    progress->color = data->readyToComplete() ? completeNumberColor : uncompleteNumberColor;
}

void UIQuestList::OnCreate() {
    BaseUIList::OnCreate();
    // The event is static, so one subscription covers the quests that start later too.
    Quest::onActiveQuestListChanged.Add(this, &UIQuestList::BuildList);
}

void UIQuestList::BuildList() {
    ClearList();
    for (const Ref<Quest>& quest : Quest::activeQuests) AddItem(quest);
}

}  // namespace QAL::UI

namespace QAL {

using base::Shared;

void UIReward::Describe(base::TypeBuilder<UIReward>& type) {
    type.Field("moneyIcon", &UIReward::moneyIcon).Field("lootIcon", &UIReward::lootIcon);
    type.Field("lootType", &UIReward::lootType).Field("lootAmount", &UIReward::lootAmount);
}

void UIReward::Refresh(const BaseReward& reward) {
    // Generic because currency, resource and cosmetic data are different types that share only the
    // use of an icon here.
    const auto show = [this](const auto& what, const std::string& kind, std::string amount) {
        lootIcon->sprite = what->icon;
        lootType->text = kind;
        lootAmount->text = std::move(amount);
    };
    if (reward.type == BaseReward::Type::CURRENCY) {
        show(reward.currency.data(), reward.currency.data()->pluralName, reward.currency.Format(reward.amount));
    } else if (reward.type == BaseReward::Type::RESOURCES) {
        show(reward.resource.data(), reward.resource.data()->displayName, CurrencyUtil::Format(reward.amount, 0));
    } else if (reward.type == BaseReward::Type::COSMETIC) {
        // The empty amount wipes the number that an earlier reward may have left.
        show(reward.cosmetic.data(), reward.cosmetic.data()->displayName, "");
    }
}

void UIQuestRewardScreen::Describe(base::TypeBuilder<UIQuestRewardScreen>& type) {
    type.Base<UIBaseScreen>();
    type.Field("rewardDisplay", &UIQuestRewardScreen::rewardDisplay);
    type.Method("OnClickCollect", &UIQuestRewardScreen::OnClickCollect);
}

void UIQuestRewardScreen::OnCreate() {
    // GiveReward uses the instance unchecked in the screen mode, so the screen must be created
    // before such a quest completes.
    instance = this;
    UIBaseScreen::OnCreate();
}

void UIQuestRewardScreen::Show(Shared<BaseReward> offered, base::Action<> onCollected) {
    if (offered->type == BaseReward::Type::NONE) return base::RunOnce(onCollected);
    // A reward that is still on show would be lost to the new one.
    if (reward) OnClickCollect();
    // Comes after the old reward is settled, because OnClickCollect hides the screen and turns the
    // buttons off.
    Show();
    reward = std::move(offered);
    onCollect = std::move(onCollected);
    rewardDisplay->Refresh(*reward);
    EnableButtons(true);
}

void UIQuestRewardScreen::OnClickCollect() {
    EnableButtons(false);
    Hide();
    // The field is emptied before anything is given, so a second click, or a Show made from the
    // callback, finds no old reward to give again.
    if (const Shared<BaseReward> taken = std::exchange(reward, nullptr)) taken->GiveInstant();
    base::RunOnce(onCollect);
}

}  // namespace QAL
