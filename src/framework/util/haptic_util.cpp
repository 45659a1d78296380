/*
 * Plays device haptics only while the settings switch is on. The limited variant shares one
 * timestamp between its callers, whatever type they ask for; the other two neither read nor move
 * it.
 */
#include "framework/util/haptic_util.h"

#include "engine/scene/time.h"
#include "framework/timing/invoker.h"
#include "framework/ui/base_settings_screen.h"

namespace QAL {

using UI::BaseUISettingsScreen;

void HapticUtil::Haptic(device::HapticType type) {
    if (BaseUISettingsScreen::hapticsEnabled()) device::Haptics::Play(type);
}

void HapticUtil::LimitedHaptic(float frequency, device::HapticType type) {
    if (!BaseUISettingsScreen::hapticsEnabled() || engine::Time::time() - lastLimitedHaptic < frequency) return;
    // Moved only when a haptic plays, so refused calls do not prolong the wait.
    lastLimitedHaptic = engine::Time::time();
    device::Haptics::Play(type);
}

void HapticUtil::SuccessHaptic(device::HapticType type) {
    if (!BaseUISettingsScreen::hapticsEnabled()) return;
    for (const float delay : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f}) {
        CInvoker::InvokeDelayed([type] { device::Haptics::Play(type); }, delay);
    }
}

}  // namespace QAL
