#include "rewards/bridge/dummy_handlers.h"

#include "base/log.h"

namespace {

void NoAdTracker() { base::LogWarning("Using dummy ad tracker, ads events will not be sent"); }
void NoNotifications() { base::LogError("No notifications handler implemented"); }
void NoPlayGames() { base::LogError("No play games manager implemented, please implement one"); }

}  // namespace

void DummyAdHandler::Init() { NoAdTracker(); }

void DummyAdHandler::SendAdEvent(const std::string& /*type*/, const std::string& /*placement*/, double /*revenue*/) {
    NoAdTracker();
}

// The future is already completed when it is returned. The empty token makes LoginAppCheck end in
// onFailedLogin, while SignInWithCode still posts its code.
base::Future<std::string> DummyAppCheckHandler::getVerificationToken(const std::string& /*customNonce*/) {
    base::Future<std::string> token;
    token.Complete("");
    return token;
}

void DummyHapticsHandler::PlayLightHaptic() { base::LogInfo("fake light haptic..."); }
void DummyHapticsHandler::PlayMediumHaptic() { base::LogInfo("fake medium haptic..."); }
void DummyHapticsHandler::PlayHeavyHaptic() { base::LogInfo("fake heavy haptic..."); }
void DummyHapticsHandler::PlaySuccessHaptic() { base::LogInfo("fake success haptic..."); }

void DummyNotificationsHandler::QueueNotification(base::TimeSpan /*delay*/, const std::string& /*title*/,
                                                  const std::string& /*message*/, const std::string& /*id*/) {
    NoNotifications();
}

void DummyNotificationsHandler::ClearAllNotifications() { NoNotifications(); }

void DummyPlayGamesManager::Init() { NoPlayGames(); }

// Reports failure before returning, so a caller's callback runs inside this call. In PlayerAPI
// this leads to the app check sign-in, or to the end of the chain for a player already on it.
void DummyPlayGamesManager::GetAuthCode(std::function<void(bool success, std::string code)> result) {
    NoPlayGames();
    if (result) result(false, "");
}

void DummyPlayGamesManager::LoginGooglePlayGames(std::function<void(bool success)> result) {
    NoPlayGames();
    if (result) result(false);
}

bool DummyPlayGamesManager::isLoggedIn() {
    NoPlayGames();
    return false;
}

// Returns a fixed placeholder, not an empty string, so check isLoggedIn to learn whether there is
// a player.
std::string DummyPlayGamesManager::GetUsername() {
    NoPlayGames();
    return std::string(NO_SERVICE_NAME);
}
