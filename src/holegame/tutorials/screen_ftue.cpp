/*
 * Shows an overlay until its button is clicked once, and remembers the click in the device
 * preferences.
 */
#include "holegame/tutorials/screen_ftue.h"

#include "base/reflection/type_builder.h"
#include "device/preferences.h"

namespace {

constexpr std::string_view KEY = "Level1.FTUE";

}  // namespace

void ScreenFTUE::Describe(base::TypeBuilder<ScreenFTUE>& type) {
    type.Base<UIBaseScreen>();
    type.Method("OnClickFTUEButton", &ScreenFTUE::OnClickFTUEButton);
}

bool ScreenFTUE::hasCompletedFTUE() { return device::Preferences::GetInt(KEY) == 1; }

void ScreenFTUE::setHasCompletedFTUE(bool completed) {
    device::Preferences::SetInt(KEY, completed ? 1 : 0);
    // Saved at once, so that quitting right after the click does not bring the overlay back.
    device::Preferences::Save();
}

void ScreenFTUE::OnCreate() {
    UIBaseScreen::OnCreate();
    // The overlay starts shown, so later launches have to hide it here.
    if (hasCompletedFTUE()) HideInstant();
}

void ScreenFTUE::OnClickFTUEButton() {
    setHasCompletedFTUE(true);
    HideInstant();
}
