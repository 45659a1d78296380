/*
 * Declares the mission screen, its list of rows and the button whose mark calls the player to it.
 * The screen holds the list, the list makes one row for each active mission, and a row reaches
 * back to the screen through `instance` when a hand-in calls for a rebuild. The list and the
 * button both ask MissionManager for the state of the missions.
 */
#pragma once

#include "framework/ui/base_list.h"
#include "framework/ui/base_screen.h"
#include "gameplay/missions/mission_manager.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace QAL {

class UIMission : public UI::BaseUIListItem<MissionManager::Mission> {
public:
    static void Describe(base::TypeBuilder<UIMission>& type);

    void Refresh() override;

    base::Ref<engine::UiImage> icon;
    base::Ref<engine::Label> title;
    base::Ref<engine::Label> progress;
    base::Ref<engine::Label> targetProgress;
    // The row's look when it is ready to be handed in, and before.
    base::Ref<engine::SceneObject> completeBase;
    base::Ref<engine::SceneObject> inProgressBase;
    // Both amounts get the same text, as only one of the two looks is shown at a time.
    base::Ref<engine::Label> rewardAmountComplete;
    base::Ref<engine::Label> rewardAmountInProgress;
    base::Ref<engine::Button> completeButton;

private:
    void HandIn();
};

class UIMissionList : public UI::BaseUIList<UIMission, MissionManager::Mission> {
public:
    void BuildList() override;
};

/// Opens the missions. Its mark shows while one is ready to be handed in.
class UIMissionButton : public SafeInstancedBehaviour<UIMissionButton> {
public:
    static void Describe(base::TypeBuilder<UIMissionButton>& type);

    void CheckNotificationStatus() { SetNotificationActive(MissionManager::instance()->hasCompletedMissions()); }
    void SetNotificationActive(bool on) { exclamationMark->SetActive(on); }

    base::Ref<engine::SceneObject> exclamationMark;

private:
    // Waits for the first frame because the check needs the quests, which MissionManager makes in
    // its OnCreate.
    void OnFirstFrame() override { CheckNotificationStatus(); }
};

class UIMissionScreen : public UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIMissionScreen>& type);

    using UIBaseScreen::Hide;
    using UIBaseScreen::Show;
    void Show() override;
    void Hide() override;

    // Absent until OnCreate has run.
    static inline base::Ref<UIMissionScreen> instance;

    base::Ref<UIMissionList> list;

private:
    void OnCreate() override;
};

}  // namespace QAL
