/*
 * Keeps the sound and haptics switches in the device preferences and mirrors them in pairs of
 * icons. The screen holds no copy of either value: icons and events read the stored one. A toggle
 * writes the new value, updates the icons, then raises a static event, so listeners hear of a
 * change from whichever settings screen made it.
 */
#include "framework/ui/base_settings_screen.h"

#include "base/reflection/type_builder.h"
#include "device/links.h"
#include "device/preferences.h"

namespace QAL::UI {
namespace {

using device::Preferences;

// The keys name values already stored on devices. Under another spelling a saved choice would not
// be found, and the switch would read as on.
constexpr std::string_view SOUND_KEY = "SoundEnabled";
constexpr std::string_view HAPTICS_KEY = "hapticsEnabled";

// The first read of a missing key stores 1, so a switch starts on. Only 1 counts as on; any other
// number reads as off.
bool ReadSwitch(std::string_view key) {
    if (!Preferences::HasKey(key)) Preferences::SetInt(key, 1);
    return Preferences::GetInt(key) == 1;
}

}  // namespace

void BaseUISettingsScreen::Describe(base::TypeBuilder<BaseUISettingsScreen>& type) {
    using Self = BaseUISettingsScreen;
    type.Base<UIBaseScreen>();
    type.Field("privacyPolicy", &Self::privacyPolicy).Field("termsOfUse", &Self::termsOfUse);
    type.Field("hapticsOn", &Self::hapticsOn).Field("hapticsOff", &Self::hapticsOff).Field("soundOn", &Self::soundOn);
    type.Field("soundOff", &Self::soundOff);
    type.Method("ToggleSound", &Self::ToggleSound).Method("SetSoundIcon", &Self::SetSoundIcon);
    type.Method("ToggleHaptics", &Self::ToggleHaptics).Method("SetHapticsIcon", &Self::SetHapticsIcon);
    type.Method("OnPrivacyPolicyClicked", &Self::OnPrivacyPolicyClicked);
    type.Method("OnTermsOfUseClicked", &Self::OnTermsOfUseClicked);
}

bool BaseUISettingsScreen::soundEnabled() { return ReadSwitch(SOUND_KEY); }

void BaseUISettingsScreen::setSoundEnabled(bool on) { Preferences::SetInt(SOUND_KEY, on ? 1 : 0); }

bool BaseUISettingsScreen::hapticsEnabled() { return ReadSwitch(HAPTICS_KEY); }

void BaseUISettingsScreen::setHapticsEnabled(bool on) { Preferences::SetInt(HAPTICS_KEY, on ? 1 : 0); }

void BaseUISettingsScreen::OnFirstFrame() {
    SetHapticsIcon();
    SetSoundIcon();
}

void BaseUISettingsScreen::ToggleSound() {
    // From a stored 1 this writes 0, shows the off icon and raises the event with false.
    setSoundEnabled(!soundEnabled());
    SetSoundIcon();
    onSoundChanged.Raise(soundEnabled());
}

// Derives both icons from the stored value, so exactly one of the pair is active whatever was
// shown before.
void BaseUISettingsScreen::SetSoundIcon() {
    soundOn->SetActive(soundEnabled());
    soundOff->SetActive(!soundEnabled());
}

void BaseUISettingsScreen::ToggleHaptics() {
    setHapticsEnabled(!hapticsEnabled());
    SetHapticsIcon();
    onHapticsChanged.Raise(hapticsEnabled());
}

void BaseUISettingsScreen::SetHapticsIcon() {
    hapticsOn->SetActive(hapticsEnabled());
    hapticsOff->SetActive(!hapticsEnabled());
}

void BaseUISettingsScreen::OnPrivacyPolicyClicked() { device::Links::Open(privacyPolicy); }

void BaseUISettingsScreen::OnTermsOfUseClicked() { device::Links::Open(termsOfUse); }

}  // namespace QAL::UI
