/*
 * Runs the rewards client from start to shutdown: it counts play time, reports the score and
 * claims rewards for the player's actions. A delayed call that re-arms itself drives the counting,
 * and when enough time has gathered it hands over to a report, which restarts it. Counters and the
 * pending score live in the device preferences and outlast a run, while the time stamps and the
 * claim flag are shared static state that Close resets. Server answers arrive in callbacks, so
 * later steps are nested inside them.
 */
#include "rewards/tavra_sdk.h"

#include <memory>

#include "base/log.h"
#include "device/http.h"
#include "device/network.h"
#include "device/preferences.h"
#include "device/system_info.h"
#include "engine/engine.h"
#include "engine/scene/time.h"
#include "framework/timing/invoker.h"
#include "rewards/auth/firebase_auth.h"
#include "rewards/auth/player_api.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/bridge/screen_slots.h"
#include "rewards/bridge/sdk_bridge.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/media/image_downloader.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/connection_manager.h"
#include "rewards/web/request_handler.h"

namespace TavraSDK {
namespace {

using Settings::TavraSettings;

void Add(std::string_view key, int amount) {
    device::Preferences::SetInt(key, device::Preferences::GetInt(key) + amount);
}

// Below the minimum version no score is sent; the pending count simply stays stored.
bool ReportsScores() { return device::Application::isVersionAtLeast(TavraSDK::MINIMUM_REPORTING_VERSION); }

void RefreshUser() {
    if (const base::TypeInfo* user = base::TypeRegistry::FindByFullName(Auth::PlayerAPI::USER_RECORD)) {
        API::UserDataManager::RefreshData(*user, 0);
    }
}

}  // namespace

void TavraStarter::Describe(base::TypeBuilder<TavraStarter>& type) { type.Base<engine::Component>(); }

void TavraStarter::OnFirstFrame() { TavraSDK::Initialize(); }

void TavraStarter::OnDispose() { TavraSDK::Close(); }

void TavraSDK::Initialize() {
    if (_isInitialized) return;
    ConnectionManager::Init();
    SDKBridge::Init();
    // The offer wall's path carries the device's advertising id, which the device answers only later.
    EarnList::AskAdvertiserId();
    Auth::FirebaseAuth::Init();
    Auth::PlayerAPI::LoginUser();
    // Must come before the flag is set below, because StartGameTimer does nothing once the client
    // counts as initialized.
    StartGameTimer();
    engine::Engine::current().onQuit.Add(&OnAppQuit);
    _isInitialized = true;
}

void TavraSDK::Close() {
    if (Bridge::ScreenSlots::closeScreens) Bridge::ScreenSlots::closeScreens();
    Auth::PlayerAPI::Close();
    API::UserDataManager::Close();
    WebRequests::RequestHandler::Close();
    ConnectionManager::Close();
    ::ImageDownloader::Close();
    Settings::TavraSettings::reviewMode = false;
    lastScoreUpdate = 0;
    // Zero stands for "no check yet", so the next custom score action asks for a new token.
    lastIntegrityCheck = 0;
    claimingRewardedAction = false;
    _isInitialized = false;
}

void TavraSDK::StartGameTimer() {
    if (_isInitialized) return;
    QAL::CInvoker::InvokeDelayed(CountGameTime, TICK_SECONDS);
}

int TavraSDK::gameTimer() { return device::Preferences::GetInt(GAME_TIME_KEY); }
int TavraSDK::gameTimerDiscordDaily() { return device::Preferences::GetInt(DISCORD_DAILY_KEY); }
void TavraSDK::setGameTimerDiscordDaily(int seconds) { device::Preferences::SetInt(DISCORD_DAILY_KEY, seconds); }
int TavraSDK::gameTimerDiscordDailyTimer() { return device::Preferences::GetInt(DISCORD_TIMER_KEY); }
void TavraSDK::setGameTimerDiscordDailyTimer(int seconds) { device::Preferences::SetInt(DISCORD_TIMER_KEY, seconds); }
int TavraSDK::currentScore() { return device::Preferences::GetInt(SCORE_KEY); }

void TavraSDK::setCurrentScore(int score) {
    // Without an ID the new score is dropped altogether, neither stored nor sent.
    if (!Auth::PlayerAPI::hasTavraID()) return;
    // Stored first, because SendCurrentScore reads the amount back from the preferences.
    device::Preferences::SetInt(SCORE_KEY, score);
    SendCurrentScore();
}

void TavraSDK::CountGameTime() {
    // Total play time grows on every tick, online or not; the two counters below need a connection
    // and a hidden Discord panel.
    Add(GAME_TIME_KEY, 1);
    // A slot that was never filled counts as a hidden panel.
    const bool isDiscordShowing =
        Bridge::ScreenSlots::isDiscordPanelShowing && Bridge::ScreenSlots::isDiscordPanelShowing();
    if (device::Network::isReachable() && ConnectionManager::isConnectedApi() && !isDiscordShowing) {
        Add(DISCORD_DAILY_KEY, 1);
        Add(DISCORD_TIMER_KEY, 1);
    }
    // Returns without re-arming the tick, since Report does that when it is done. Scheduling here
    // as well would leave two chains counting at once.
    if (gameTimerDiscordDailyTimer() > REPORT_AFTER_SECONDS) return Report();
    QAL::CInvoker::InvokeDelayed(CountGameTime, TICK_SECONDS);
}

// Sends the score, lets the optional new-day refresh finish, then tracks the play time and resumes
// counting. The results of the first two steps are ignored, so a refused or failed report does not
// stop the clock. Time spent waiting for them is not counted.
void TavraSDK::Report() {
    SendCurrentScore().Then(nullptr, [](bool) {
        auto track = [] {
            // Whole minutes of the total play time: 3659 seconds give 60.
            Bridge::TrackEvent("Total_Play_Time", {{"playTime", gameTimer() / 60}}, true);
            // Reset before the next tick, which would otherwise find the limit still exceeded and
            // report again.
            setGameTimerDiscordDailyTimer(0);
            QAL::CInvoker::InvokeDelayed(CountGameTime, TICK_SECONDS);
        };
        if (!Bridge::ScreenSlots::discordRefreshNewDay) return track();
        Bridge::ScreenSlots::discordRefreshNewDay().Then(nullptr, [track](bool) { track(); });
    });
}

// The result is false when the version or the spacing holds the report back. True means that a
// request was made and answered, not that the server accepted it.
base::Future<bool> TavraSDK::SendCurrentScore() {
    base::Future<bool> sent;
    const float now = engine::Time::time();
    if (!ReportsScores() || now - lastScoreUpdate <= SCORE_SPACING_SECONDS) {
        sent.Complete(false);
        return sent;
    }
    // The callback subtracts this same figure: if 5 is sent and the count reaches 7 meanwhile, 2
    // stay pending. A failed answer subtracts nothing. It writes the preference directly, as
    // setCurrentScore would start another report.
    const int score = currentScore();
    const base::Json body = {{"gameId", TavraSettings::_GameID()},
                             {"event", {{"amount", score}, {"type", TavraSettings::_ScoreType()}}}};
    // Stamped on sending and not on the answer, so calls made within the spacing cannot send the
    // same score twice.
    lastScoreUpdate = now;
    if (TavraSettings::_DebugMode()) base::LogInfo("sending score {}", score);
    WebRequests::RequestHandler::DoPost("updatePlayTime", body, SCORE_RATE_LIMIT)
        .Then(nullptr, [sent, score](const WebRequests::WebResponse& answer) {
            // What was added while the report was on its way stays pending.
            if (answer.success) device::Preferences::SetInt(SCORE_KEY, currentScore() - score);
            sent.Complete(true);
        });
    return sent;
}

void TavraSDK::OnDidCustomScoreAction() {
    const float now = engine::Time::time();
    // The test for zero matters early in a run: with a window of 60, a time of 20 and no check
    // yet, 20 - 0 would pass for a recent one.
    if (lastIntegrityCheck > 0 && now - lastIntegrityCheck < INTEGRITY_CHECK_SECONDS) {
        return setCurrentScore(currentScore() + 1);
    }
    const auto integrity = Bridge::NewHandler(&TavraSettings::appCheckHandler);
    if (!integrity) return;
    // Capturing the handler keeps hold of it until the token arrives. An empty token earns no
    // point and leaves the time stamp alone, so the next action asks again.
    integrity->getVerificationToken("").Then(nullptr, [integrity](const std::string& token) {
        if (token.empty()) return;
        lastIntegrityCheck = engine::Time::time();
        setCurrentScore(currentScore() + 1);
    });
}

void TavraSDK::OnDidRewardedAction() {
    // Sets the flag and reads its old value in one step, so a second action during a claim is
    // ignored. Each path that ends the claim has to clear it, or later actions would be ignored
    // too.
    if (std::exchange(claimingRewardedAction, true)) return;
    WebRequests::RequestHandler::DoGet("earn/request", EARN_REQUEST_RATE_LIMIT, false, true)
        .Then(nullptr, [](const WebRequests::WebResponse& answer) {
            if (!answer.success) {
                claimingRewardedAction = false;
                return;
            }
            // A missing key becomes a JSON null. The handler then gets an empty string, while the
            // post below carries the value as it is.
            const base::Json key = answer.response.contains("key") ? answer.response["key"] : base::Json();
            const auto integrity = Bridge::NewHandler(&TavraSettings::appCheckHandler);
            base::Future<std::string> token =
                integrity ? integrity->getVerificationToken(key.is_string() ? key.get<std::string>() : "")
                          : base::Future<std::string>();
            // Without a handler the future is completed by hand, since the claim is posted only
            // from its callback.
            if (!integrity) token.Complete("");
            token.Then(nullptr, [integrity, key](const std::string& integrityToken) {
                TavraSettings::DebugLog("integrity token arrived");
                const base::Json body = {
                    {"integrityToken", integrityToken}, {"gameId", TavraSettings::_GameID()}, {"signature", key}};
                WebRequests::RequestHandler::DoPost("earn", body, EARN_RATE_LIMIT)
                    .Then(nullptr, [](const WebRequests::WebResponse&) {
                        // Runs whether or not the claim was accepted, so the user record is
                        // refreshed and the next action can start.
                        RefreshUser();
                        claimingRewardedAction = false;
                    });
            });
        });
}

void TavraSDK::OnAppQuit() {
    TavraSettings::DebugLog("app quitting, sending current score...");
    SendCurrentScore();
    // The call above only starts the request, so quitting is held up for a limited time to let it
    // go out. If the spacing refused the report, the score stays in the preferences for a later
    // run.
    device::Http::WaitUntilIdle(QUIT_REPORT_SECONDS);
    TavraSettings::DebugLog("app quitting, current score sent...");
}

}  // namespace TavraSDK
