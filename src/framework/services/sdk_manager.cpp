/*
 * Starts the outside services and keeps the saved counts of launches and play time. Creation
 * starts the ad facade and a one-second timer; the first frame adds the social SDK, the remote
 * configuration, the banner and the launch count. Disposal resets the static flags and ad state,
 * which would otherwise outlive the manager.
 */
#include "framework/services/sdk_manager.h"

#include "base/text/strings.h"
#include "device/preferences.h"
#include "device/system_info.h"
#include "framework/services/ad_manager.h"
#include "framework/services/analytics_manager.h"
#include "framework/services/remote_config_manager.h"
#include "framework/services/ui_countdown.h"
#include "framework/timing/invoker.h"
#include "sdk/slot.h"
#include "sdk/social_sdk.h"
#include "service_layer/ads/zevov.h"

namespace QAL::Core {
namespace {

using Ads::AdManager;
using device::Preferences;
using QALRemoteConfig::RemoteConfigManager;
using Stavin::Jaxvale::ZEVOV;

constexpr std::string_view TIMES_PLAYED_KEY = "TimesPlayed";
constexpr std::string_view TIME_IN_GAME_KEY = "_game_timeInGame";
constexpr float BANNER_DELAY = 1;
constexpr float FIRST_PLAY_SECONDS = 120;

// The sum is made as a double, so it cannot overflow `int` at the largest count.
int Next(int counter) { return base::TruncateToInt(counter + 1.0); }

}  // namespace

void SDKManager::Describe(base::TypeBuilder<SDKManager>& type) { type.Field("adUITimer", &SDKManager::adUITimer); }

int SDKManager::timesPlayed() { return Preferences::GetInt(TIMES_PLAYED_KEY); }

void SDKManager::setTimesPlayed(int count) { Preferences::SetInt(TIMES_PLAYED_KEY, count); }

int SDKManager::timeInGame() { return Preferences::GetInt(TIME_IN_GAME_KEY); }

void SDKManager::setTimeInGame(int seconds) { Preferences::SetInt(TIME_IN_GAME_KEY, seconds); }

void SDKManager::OnCreate() {
    // Must come before `SetupAdEvents`, which takes this instance as the owner of its handlers.
    instance = this;
    ZEVOV::StartZEVOV();
    AdManager::SetupAdEvents();
    StartGameTimer();
}

void SDKManager::OnDispose() {
    AdManager::Close();
    isFirstPlay = false;
    reviewMode = false;
}

void SDKManager::OnFirstFrame() {
    sdk::Get<sdk::ISocialSdk>().Initialize();
    RemoteConfigManager::Init();
    AdManager::Init();
    SetRemoteParameters();
    // The facade was started in `OnCreate` and may be complete by now, so subscribing alone could
    // miss it.
    if (ZEVOV::InitializationComplete()) {
        ScheduleBanner();
    } else {
        ZEVOV::InitializationStartEvent.Add(this, &SDKManager::ScheduleBanner);
    }
    CountLaunch();
}

void SDKManager::ScheduleBanner() { Start(AdManager::DelayedShowBanner(BANNER_DELAY)); }

void SDKManager::CountLaunch() {
    // Tested before the count goes up: 0 marks the first launch, and `isFirstPlay` then holds for
    // its first 120 seconds.
    if (timesPlayed() == 0) {
        isFirstPlay = true;
        QALAnalytics::AnalyticsManager::TrackEvent("First_Load");
        CInvoker::InvokeDelayed([] { isFirstPlay = false; }, FIRST_PLAY_SECONDS);
    }
    setTimesPlayed(Next(timesPlayed()));
}

void SDKManager::StartGameTimer() {
    InvokeRepeating([this] { CountGameTime(); }, 1, 1);
}

void SDKManager::CountGameTime() {
    setTimeInGame(Next(timeInGame()));
    AdManager::setTimeFromLastInterstitial(Next(AdManager::timeFromLastInterstitial()));
}

void SDKManager::SetRemoteParameters() {
    const auto [found, text] = RemoteConfigManager::GetParameter("REVIEW_MODE", "");
    // The retry uses `this`, so it is tied to the manager's life.
    if (!found) return CInvoker::InvokeDelayed(base::WhileAlive(this, [this] { SetRemoteParameters(); }), 1);

    // "2.5" turns review mode on from app version 2.5 upwards. A text without a dot, such as
    // "off", leaves the flag as it is and still ends the polling.
    if (base::Contains(text, ".")) reviewMode = device::Application::isVersionAtLeast(text);
    base::LogInfo("Review mode: {}", text);
}

}  // namespace QAL::Core
