/*
 * Stamps the time when the game goes away and reports the hours when it returns. The manager turns
 * pause, focus and quit events into saves and checks on one tracker, which keeps its stamp in the
 * preferences under its own name.
 */
#include "gameplay/progression/offline_earnings.h"

#include "base/date_time.h"
#include "base/reflection/type_builder.h"
#include "device/preferences.h"
#include "framework/timing/invoker.h"

namespace QAL {

using base::DateTime;

void SimpleOfflineEarnings::SaveOfflineTime() const {
    device::Preferences::SetString(key(), DateTime::Now().ToString());
}

void SimpleOfflineEarnings::CheckOfflineTime() const {
    // With no stamp yet the current time stands in, so the first check measures about 0 hours.
    const auto left = DateTime::TryParse(device::Preferences::GetString(key(), DateTime::Now().ToString()));
    // Saving before anything else replaces an unreadable stamp, and makes a second check right
    // after, as when pause and focus both return, measure almost nothing.
    SaveOfflineTime();
    if (!left) return;
    const double hours = (DateTime::Now() - *left).totalHours();
    // With the default limits, 30 hours are reported as 12, and anything under 0.01 hours (36
    // seconds) is dropped, as is a negative span from a clock set back.
    if (hours >= minOfflineTime) onOfflineEarnings.Raise(std::min<double>(hours, maxOfflineTime));
}

void SimpleOfflineEarningsManager::Describe(base::TypeBuilder<SimpleOfflineEarningsManager>& type) {
    type.Field("minOfflineTime", &SimpleOfflineEarningsManager::minOfflineTime);
    type.Field("maxOfflineTime", &SimpleOfflineEarningsManager::maxOfflineTime);
}

void SimpleOfflineEarningsManager::OnCreate() {
    instance = this;
    offlineEarnings.emplace(name(), minOfflineTime, maxOfflineTime);
    // Moves the listeners over and leaves the manager's own event empty, so raising that one later
    // reaches none of them.
    offlineEarnings->onOfflineEarnings = std::exchange(onOfflineEarnings, {});
}

void SimpleOfflineEarningsManager::OnFirstFrame() {
    constexpr float LAUNCH_SECONDS = 1;
    CInvoker::InvokeDelayed(base::WhileAlive(this, [this] { completedFirstLaunch = true; }), LAUNCH_SECONDS);
}

void SimpleOfflineEarningsManager::OnPauseChanged(bool paused) {
    paused ? offlineEarnings->SaveOfflineTime() : offlineEarnings->CheckOfflineTime();
}

void SimpleOfflineEarningsManager::OnFocusChanged(bool focused) {
    // Focus changes in the first second after the first frame are ignored, so gaining focus during
    // launch does not count as a return.
    if (completedFirstLaunch) OnPauseChanged(!focused);
}

}  // namespace QAL
