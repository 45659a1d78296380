/*
 * Carries the rewards client's requests to the host's analytics, remote configuration, haptics,
 * integrity, game services and notifications. The handlers hold no members, so what must outlast a
 * call travels in futures and in the captures of callbacks. Sign-in is the longest path:
 * GetAuthCode goes through LoginGooglePlayGames, which takes or awaits the service's silent answer
 * and passes a failure to ManualLogin, before a code is requested. Failed sign-ins and integrity
 * requests are reported through Bridge::TrackEvent, which creates the analytics handler that the
 * settings name.
 */
#include "rewards/bridge/host_handlers.h"

#include <memory>

#include "base/date_time.h"
#include "base/log.h"
#include "base/platform.h"
#include "device/crypto.h"
#include "device/device.h"
#include "device/notifications.h"
#include "device/system_info.h"
#include "framework/services/analytics_manager.h"
#include "framework/services/remote_config_manager.h"
#include "framework/timing/invoker.h"
#include "framework/util/haptic_util.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/data/event_posts.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/settings/tavra_settings.h"
#include "sdk/game_services.h"
#include "sdk/integrity.h"
#include "service_layer/core/core.h"
#include "service_layer/services/game_services/i_game_services_service.h"

namespace {

using GameServices = Tessel::IAndroidGameServicesService;

// Looked up at each use instead of being cached; callers handle null as "no service".
base::Ref<GameServices> Services() { return Tessel::Core::GetService<GameServices>(); }

std::string StatusName(sdk::SignInStatus status) {
    switch (status) {
        case sdk::SignInStatus::Success: return "Success";
        case sdk::SignInStatus::InternalError: return "InternalError";
        case sdk::SignInStatus::Canceled: return "Canceled";
    }
    // Reached only by a value outside the three enumerators, which is then reported as an internal
    // error.
    return "InternalError";
}

void TrackFailure(std::string_view eventName, sdk::SignInStatus status) {
    TavraSDK::Bridge::TrackEvent(std::string(eventName), {{"reason", StatusName(status)}});
}

/// Calls `answered` once, with the status of the service's next sign-in answer; both subscriptions go with it.
void AwaitSignIn(const base::Ref<GameServices>& services, std::function<void(sdk::SignInStatus)> answered) {
    // Shared by both listeners, since either may answer first and has to cancel the other. The
    // closures own it, so it outlives the call to AwaitSignIn.
    struct Pending {
        std::function<void(sdk::SignInStatus)> answered;
        base::Subscription succeeded;
        base::Subscription failed;
        bool isDone = false;
    };
    auto pending = std::make_shared<Pending>();
    pending->answered = std::move(answered);
    auto finish = [pending, services](sdk::SignInStatus status) {
        // The flag is set before anything else runs, so a second answer, even one raised from
        // inside `answered`, is dropped.
        if (std::exchange(pending->isDone, true)) return;
        if (services) {
            services->LogInSuccessful.Remove(pending->succeeded);
            services->LogInFailed.Remove(pending->failed);
        }
        // Runs after both removals, because `answered` may start a manual sign-in that adds its
        // own pair of listeners.
        pending->answered(status);
    };
    pending->succeeded = services->LogInSuccessful.Add([finish] { finish(sdk::SignInStatus::Success); });
    pending->failed = services->LogInFailed.Add([finish](sdk::SignInStatus status) { finish(status); });
}

/// Asks for a server code with a forced refresh, so that each code is fresh.
void RequestCode(const std::function<void(bool, std::string)>& result) {
    const auto services = Services();
    if (!services) return result(false, "");
    services->RequestServerSideAccess(true, [result](std::string code) {
        // Read before the move: the order in which arguments are evaluated is not fixed, so
        // testing the code inside the call could see an already emptied string.
        const bool success = !code.empty();
        result(success, std::move(code));
    });
}

}  // namespace

// Analytics and remote configuration.

void QZRemoteConfigsHandler::TrackEvent(const std::string& eventName, const sdk::EventParameters& data,
                                        bool isDiscord) {
    // The server's copy carries the parameters under a fixed event type; the event's name goes
    // only to the analytics call below. The answer to the post is ignored.
    auto post = base::MakeShared<FireEvent_Post>(FireEvent_Post::EventType::PLAY_NATIVE_GAME, data, isDiscord);
    TavraSDK::API::UserDataManager::Post<FireEvent_Post>(
        post, [](bool, const base::Json&) {}, false);
    QALAnalytics::AnalyticsManager::TrackEvent(eventName, data);
}

std::pair<bool, std::string> QZRemoteConfigsHandler::GetRemoteParameter(const std::string& key) {
    if (!IsRemoteConfigReady()) return {false, ""};
    const auto parameter = QALRemoteConfig::RemoteConfigManager::GetRemoteParameter(key);
    // A parameter can be reported as found and still have no value; both must hold before the
    // value is dereferenced.
    if (!parameter.found || !parameter.value) return {false, ""};
    return {true, *parameter.value};
}

bool QZRemoteConfigsHandler::IsRemoteConfigReady() {
    return QALRemoteConfig::RemoteConfigManager::IsRemoteConfigReady();
}

// Haptics.

void TavraHapticHandler::PlayLightHaptic() { QAL::HapticUtil::Haptic(device::HapticType::LightImpact); }
void TavraHapticHandler::PlayMediumHaptic() { QAL::HapticUtil::Haptic(device::HapticType::MediumImpact); }
void TavraHapticHandler::PlayHeavyHaptic() { QAL::HapticUtil::Haptic(device::HapticType::HeavyImpact); }
void TavraHapticHandler::PlaySuccessHaptic() { QAL::HapticUtil::Haptic(device::HapticType::Success); }

// Device integrity.

base::Future<std::string> GoogleAppCheckHandler::getVerificationToken(const std::string& customNonce) {
    // Copies of the future share one result, so the copy captured by a callback completes the one
    // returned here.
    base::Future<std::string> token;
    if (base::Platform::isEditor()) {
        // The editor answers with a fixed text after a delay, so callers meet an asynchronous
        // answer there too.
        QAL::CInvoker::InvokeDelayed([token] { token.Complete(std::string(EDITOR_TOKEN)); }, EDITOR_ANSWER_SECONDS);
        return token;
    }
    const std::string nonce = customNonce.empty() ? GenerateNonce(NONCE_LENGTH) : customNonce;
    const auto integrity = sdk::Find<sdk::IIntegrity>();
    if (!integrity) {
        TavraSDK::Bridge::TrackEvent("integrity_code_failed", {{"reason", std::string("No integrity service")}});
        token.Complete("");
        return token;
    }
    // An exception thrown while the request is made ends like a failed answer: tracked, and
    // completed with empty text, so the caller is not left waiting.
    try {
        integrity->RequestToken(
            nonce, TavraSDK::Settings::TavraSettings::_cloudProjectNumber(),
            [token](const sdk::IntegrityAnswer& answer) {
                if (answer.outcome == sdk::IntegrityOutcome::Failure) {
                    TavraSDK::Bridge::TrackEvent("integrity_code_failed", {{"reason", answer.message}});
                }
                // Only a Failure outcome is tracked above, but anything other than Success
                // completes with empty text.
                token.Complete(answer.outcome == sdk::IntegrityOutcome::Success ? answer.token : "");
            });
    } catch (const std::exception& error) {
        TavraSDK::Bridge::TrackEvent("integrity_code_failed", {{"reason", std::string(error.what())}});
        token.Complete("");
    }
    return token;
}

std::string GoogleAppCheckHandler::GenerateNonce(int length) {
    // Bytes at or above the largest multiple of the alphabet's size are drawn again, so that every character is
    // equally likely.
    constexpr unsigned ALPHABET_SIZE = NONCE_ALPHABET.size();
    // With 62 characters this is 256 / 62 * 62 = 4 * 62 = 248, so bytes 248 to 255 are drawn
    // again. Without that, the first eight characters would come up more often than the rest.
    constexpr unsigned LIMIT = 256 / ALPHABET_SIZE * ALPHABET_SIZE;
    std::string nonce;
    while (static_cast<int>(nonce.size()) < length) {
        // Each round draws `length` bytes, of which about one in 32 is rejected, so a further
        // round may be needed. The size check inside the loop stops that round at the exact
        // length. A length of zero or less gives empty text.
        for (const char byte : device::SecureRandomBytes(static_cast<size_t>(length))) {
            // Plain char may be signed; without the cast, bytes from 128 up could turn negative.
            // Byte 200, for example, gives 200 % 62 = 14, the letter "o".
            const auto value = static_cast<unsigned char>(byte);
            if (value < LIMIT && static_cast<int>(nonce.size()) < length) {
                nonce += NONCE_ALPHABET[value % ALPHABET_SIZE];
            }
        }
    }
    return nonce;
}

// Game services.

void PlayGamesManager::Init() {
    if (!Services()) base::LogError("The game services could not be activated: the application has none");
}

bool PlayGamesManager::isLoggedIn() {
    const auto services = Services();
    return services && services->IsLoggedIn();
}

std::string PlayGamesManager::GetUsername() {
    // The second lookup is dereferenced unchecked because isLoggedIn is true only when a service
    // was found.
    return isLoggedIn() ? Services()->DisplayName() : std::string(NOT_LOGGED_IN_NAME);
}

// The callback may run inside this call or later. Without a service both stages fail at once: the
// automatic failure is tracked, ManualLogin answers false, and the manual failure is tracked as
// well.
void PlayGamesManager::LoginGooglePlayGames(std::function<void(bool success)> result) {
    if (isLoggedIn()) {
        if (result) result(true);
        return;
    }
    // The service signs in silently at start: its answer is this sign-in's, and a player it could not sign in is
    // asked.
    auto answered = [result](sdk::SignInStatus status) {
        if (status == sdk::SignInStatus::Success) {
            if (result) result(true);
            return;
        }
        TrackFailure("Play_Games_Auto_Client_Failed", status);
        ManualLogin(result);
    };
    const auto services = Services();
    if (!services) return answered(sdk::SignInStatus::InternalError);
    // An answer already given is used at once, since AwaitSignIn hears only those raised after it
    // subscribes.
    if (const auto status = services->lastSignInStatus()) return answered(*status);
    AwaitSignIn(services, std::move(answered));
}

void PlayGamesManager::ManualLogin(std::function<void(bool success)> result) {
    const auto services = Services();
    auto answered = [result = std::move(result)](sdk::SignInStatus status) {
        const bool success = status == sdk::SignInStatus::Success;
        // The caller hears the outcome before a failure is tracked.
        if (result) result(success);
        if (!success) TrackFailure("Play_Games_Manual_Client_Failed", status);
    };
    if (!services) return answered(sdk::SignInStatus::InternalError);
    // The listeners must be in place before LogIn, or an answer raised during that call would be
    // missed.
    AwaitSignIn(services, std::move(answered));
    services->LogIn();
}

void PlayGamesManager::GetAuthCode(std::function<void(bool success, std::string code)> result) {
    // Without a callback nobody could receive the code, so no sign-in is started either.
    if (!result) return;
    if (isLoggedIn()) return RequestCode(result);
    LoginGooglePlayGames([result](bool success) {
        if (success) return RequestCode(result);
        result(false, "");
    });
}

// Local notifications.

std::string LocalNotifManager::channelName() {
    // For example, "com.sample.game" becomes "com_sample_game_Notifs".
    std::string name = device::Application::identifier();
    for (char& c : name) {
        if (c == '.') c = '_';
    }
    return name + "_Notifs";
}

void LocalNotifManager::QueueNotification(base::TimeSpan delay, const std::string& title, const std::string& message,
                                          const std::string& id) {
    // The notification below is sent to the channel with this id, so the channel is registered
    // first, on every call. Channels differ by id but share one name.
    device::Notifications::RegisterChannel({.id = id,
                                            .name = channelName(),
                                            .description = std::string(CHANNEL_DESCRIPTION),
                                            .importance = device::NotificationImportance::Default});
    device::Notifications::Send({.title = title,
                                 .text = message,
                                 .fireTime = base::DateTime::Now() + base::TimeSpan::FromSeconds(delay.totalSeconds()),
                                 .smallIcon = std::string(SMALL_ICON),
                                 .largeIcon = std::string(LARGE_ICON)},
                                id);
}

void LocalNotifManager::ClearAllNotifications() { device::Notifications::CancelAll(); }

namespace TavraSDK::Bridge {

// Creates a handler for each event. Without one the event is dropped with a warning, and the
// caller is not told.
void TrackEvent(const std::string& eventName, const sdk::EventParameters& data, bool isDiscord) {
    if (const auto analytics = NewHandler(&Settings::TavraSettings::firebaseManager)) {
        analytics->TrackEvent(eventName, data, isDiscord);
    } else {
        base::LogWarning("No analytics handler takes the rewards event '{}'", eventName);
    }
}

}  // namespace TavraSDK::Bridge
