/*
 * Connects the rewards client's static bridges to the handlers chosen in the settings. Init fills
 * the handler pointers once, and later calls go through them. A bridge without a handler still
 * answers: queries give false or empty values, and calls with a callback report failure or
 * completion, so callers need no null checks of their own. Review mode is settled apart from this,
 * by a poll that repeats until the remote value arrives.
 */
#include "rewards/bridge/sdk_bridge.h"

#include "base/log.h"
#include "device/system_info.h"
#include "framework/timing/invoker.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/settings/tavra_settings.h"

namespace TavraSDK {
namespace {

using Settings::TavraSettings;

void NoHandler(std::string_view bridge) { base::LogError("The rewards {} bridge has no handler", bridge); }

}  // namespace

// The remote-configuration and analytics bridges get separate instances made from the same
// settings slot.
void SDKBridge::Init() {
    Bridge::ADS::AdManager::adHandler = Bridge::NewHandler(&TavraSettings::adHandler);
    // Also makes the first review-mode check, so the settings must be available by now.
    Bridge::RemoteConfigs::RemoteConfigsManager::AssignHandler(Bridge::NewHandler(&TavraSettings::firebaseManager));
    Bridge::Analytics::AnalyticsManager::firebaseManager = Bridge::NewHandler(&TavraSettings::firebaseManager);
    Bridge::PlayGames::PlayGamesManager::AssignHandler();
    // Must follow AssignHandler, as it starts the handler stored there.
    Bridge::PlayGames::PlayGamesManager::Init();
    // Used for this one call; the bridge stores no tracker.
    if (const auto tracker = Bridge::NewHandler(&TavraSettings::adTrackingHandler)) {
        tracker->Init();
    } else {
        NoHandler("ad tracking");
    }
}

namespace Bridge::ADS {

bool AdManager::IsInterstitialAvailable(const std::string& placement) {
    if (!adHandler) return false;
    return adHandler->IsInterstitialAvailable(placement);
}

void AdManager::ShowInterstitial(const std::string& placement, std::function<void()> done) {
    if (adHandler) return adHandler->ShowInterstitial(placement, std::move(done));
    NoHandler("ads");
    // Completion is still signalled, so a caller that waits for the ad to close can go on.
    if (done) done();
}

bool AdManager::IsRewardedAvailable(const std::string& placement) {
    return adHandler && adHandler->IsRewardedAvailable(placement);
}

void AdManager::ShowRewarded(const std::string& placement, std::function<void(bool rewarded)> result) {
    if (adHandler) return adHandler->ShowRewarded(placement, std::move(result));
    NoHandler("ads");
    // No ad was shown, so no reward is due.
    if (result) result(false);
}

}  // namespace Bridge::ADS

namespace Bridge::Analytics {

void AnalyticsManager::TrackEvent(const std::string& evt, const sdk::EventParameters& data) {
    if (firebaseManager) return firebaseManager->TrackEvent(evt, data, false);
    NoHandler("analytics");
}

}  // namespace Bridge::Analytics

namespace Bridge::RemoteConfigs {

void RemoteConfigsManager::AssignHandler(std::shared_ptr<Interfaces::IFirebaseManager> handler) {
    firebaseManager = std::move(handler);
    GetReviewMode();
}

void RemoteConfigsManager::FetchRemoteValues() {
    if (firebaseManager) firebaseManager->FetchRemoteValues();
}

std::pair<bool, std::string> RemoteConfigsManager::GetRemoteParameter(const std::string& key) {
    return firebaseManager ? firebaseManager->GetRemoteParameter(key) : std::pair<bool, std::string>{false, ""};
}

bool RemoteConfigsManager::IsRemoteConfigReady() { return firebaseManager && firebaseManager->IsRemoteConfigReady(); }

// Asks a new handler on each pass instead of the stored one. A missing handler, an unready
// configuration and an absent key all lead to another try after REVIEW_MODE_POLL_SECONDS; a key
// that is found ends the polling, whatever its value.
void RemoteConfigsManager::GetReviewMode() {
    const auto handler = NewHandler(&TavraSettings::firebaseManager);
    if (handler && handler->IsRemoteConfigReady()) {
        const auto [found, value] = handler->GetRemoteParameter(std::string(REVIEW_MODE_KEY));
        if (found) {
            // Text without a dot, such as "0" or an empty value, is not taken as a version:
            // polling stops and reviewMode keeps its value. With "1.4.0", review mode is on from
            // application version 1.4.0 upwards.
            if (value.find('.') == std::string::npos) return;
            TavraSettings::reviewMode = device::Application::isVersionAtLeast(value);
            return;
        }
    }
    QAL::CInvoker::InvokeDelayed(GetReviewMode, REVIEW_MODE_POLL_SECONDS);
}

}  // namespace Bridge::RemoteConfigs

namespace Bridge::PlayGames {

void PlayGamesManager::AssignHandler() {
    const auto settings = TavraSettings::instance();
    // Logs the class name selected in the settings before the instance is created, so the name is
    // on record even if creation gives null.
    base::LogInfo("game maanger type is: {}", settings ? settings->playGamesManager.lastSelectedScriptName : "");
    playGamesManager = NewHandler(&TavraSettings::playGamesManager);
}

void PlayGamesManager::Init() {
    if (playGamesManager) return playGamesManager->Init();
    NoHandler("game services");
}

void PlayGamesManager::LoginGooglePlayGames(std::function<void(bool success)> result) {
    if (playGamesManager) return playGamesManager->LoginGooglePlayGames(std::move(result));
    NoHandler("game services");
    if (result) result(false);
}

void PlayGamesManager::GetAuthCode(std::function<void(bool success, std::string code)> result) {
    if (playGamesManager) return playGamesManager->GetAuthCode(std::move(result));
    NoHandler("game services");
    // Same answer as a failed request, so callers handle one failure case.
    if (result) result(false, "");
}

bool PlayGamesManager::isLoggedIn() { return playGamesManager && playGamesManager->isLoggedIn(); }

}  // namespace Bridge::PlayGames

}  // namespace TavraSDK
