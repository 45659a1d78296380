#pragma once

#include "framework/ui/base_list.h"
#include "framework/ui/base_screen.h"
#include "gameplay/economy/base_reward.h"
#include "gameplay/quests/quest.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace QAL::UI {

class UIQuest : public BaseUIListItem<base::Ref<Components::Quest>> {
public:
    static void Describe(base::TypeBuilder<UIQuest>& type);

    void OnAdded(base::Ref<Components::Quest> quest) override;
    void OnRemoved() override;
    void Refresh() override;

    base::Ref<engine::Label> title;
    base::Ref<engine::Label> progress;
    // "Complete" is ready to be handed in.
    base::Color uncompleteTitleColor;
    base::Color completeTitleColor;
    base::Color uncompleteNumberColor;
    base::Color completeNumberColor;
};

/// The active quests.
class UIQuestList : public BaseUIList<UIQuest, base::Ref<Components::Quest>> {
public:
    void BuildList() override;

private:
    void OnCreate() override;
};

}  // namespace QAL::UI

namespace QAL {

class UIReward : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIReward>& type);

    /// A reward of nothing leaves it as it is.
    virtual void Refresh(const BaseReward& reward);

    base::Shared<engine::Sprite> moneyIcon;  ///< For a game's use.
    base::Ref<engine::UiImage> lootIcon;
    base::Ref<engine::Label> lootType;
    base::Ref<engine::Label> lootAmount;
};

/// Shows a reward, and gives it when the player collects.
class UIQuestRewardScreen : public UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIQuestRewardScreen>& type);

    using UIBaseScreen::Show;
    /// For a reward of nothing it only calls back.
    virtual void Show(base::Shared<BaseReward> offered, base::Action<> onCollected);
    virtual void OnClickCollect();

    static inline base::Ref<UIQuestRewardScreen> instance;

    base::Ref<UIReward> rewardDisplay;

private:
    void OnCreate() override;

    base::Shared<BaseReward> reward;
    base::Action<> onCollect;
};

}  // namespace QAL
