/*
 * Swaps the main menu for the street scene and back. Opening and closing both go through
 * `ShowStreet`, which sets the menu and the round's clock opposite to the scene, so the three
 * change together. The saved badge is lit by a progress event and put out when the street is
 * opened.
 */
#include "holegame/map/screen_level_progress.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/canvas.h"
#include "holegame/ui/new_badge.h"
#include "holegame/ui/ui_main_screen.h"

namespace {

constexpr SavedBadge BADGE{"Progress.NotificationActive"};

}  // namespace

void ScreenLevelProgress::Describe(base::TypeBuilder<ScreenLevelProgress>& type) {
    type.Base<UIBaseScreen>();
    type.Field("levelSelectScene", &ScreenLevelProgress::levelSelectScene);
    type.Field("timerHUD", &ScreenLevelProgress::timerHUD);
    type.Field("newNotifcation", &ScreenLevelProgress::newNotifcation);
    type.Method("OnClickShowLevels", &ScreenLevelProgress::OnClickShowLevels);
    type.Method("Close", &ScreenLevelProgress::Close);
}

void ScreenLevelProgress::OnCreate() {
    UIBaseScreen::OnCreate();
    instance = this;
    // `IsProgressionScreenActive` reads this state, so it must start as closed.
    levelSelectScene->SetActive(false);
    // Restores the badge from the saved state, since it may have been lit in an earlier run.
    newNotifcation->SetActive(newNotifcationActive());
    UINewStickerNotification::OnProgressScreenUpdate.Add(this, [this] { setNewNotifcationActive(true); });
}

bool ScreenLevelProgress::newNotifcationActive() { return BADGE.isOn(); }

void ScreenLevelProgress::setNewNotifcationActive(bool on) { BADGE.Set(on, *newNotifcation); }

void ScreenLevelProgress::OnClickShowLevels() {
    setNewNotifcationActive(false);
    ShowStreet(true);
    Show();
}

void ScreenLevelProgress::Close() {
    ShowStreet(false);
    HideInstant();
}

void ScreenLevelProgress::ShowStreet(bool shown) {
    UIMainScreen::SetMenuShown(!shown);
    levelSelectScene->SetActive(shown);
    timerHUD->setEnabled(!shown);
}
