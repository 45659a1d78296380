/*
 * Plays the sign-in and server access of the game services. Both ways of signing in share SignIn
 * and differ only in the settings they pass. A success sets `_isAuthenticated`, which decides
 * whether the player's name and identifier are visible and whether RequestServerSideAccess hands
 * out a code.
 */
#include "sandbox/services/game_services_stand_in.h"

#include "sandbox/rewards/issued_codes.h"

namespace sandbox {

using sdk::SignInStatus;

GameServicesStandIn::GameServicesStandIn(const SandboxSettings& settings)
    : StandIn("gameServices"), _settings(settings.gameServices) {
    sdk::Provide<IGameServices>(this);
}

void GameServicesStandIn::SetDebugLogEnabled(bool enabled) { Record("setDebugLogEnabled", {{"enabled", enabled}}); }

void GameServicesStandIn::Activate() { Record("activate"); }

void GameServicesStandIn::Authenticate(base::Action<SignInStatus> answered) {
    Record("authenticate");
    SignIn(_settings.automaticSignIn, _settings.automaticFailure, std::move(answered));
}

void GameServicesStandIn::ManuallyAuthenticate(base::Action<SignInStatus> answered) {
    Record("manuallyAuthenticate");
    SignIn(_settings.manualSignIn, _settings.manualFailure, std::move(answered));
}

void GameServicesStandIn::SignIn(const Behaviour& behaviour, SignInStatus failure,
                                 base::Action<SignInStatus> answered) {
    // The flag is set before the callback runs, so a caller that asks for the player's identifier
    // inside the callback already gets it.
    const auto succeed = [this, answered] {
        _isAuthenticated = true;
        answered(SignInStatus::Success);
    };
    // The failure status is copied now, so changing it in the settings does not affect an answer
    // that is already waiting. A failure leaves the flag as it was.
    Answer(behaviour, succeed, std::bind_front(answered, failure));
}

void GameServicesStandIn::RequestServerSideAccess(bool forceRefreshToken, base::Action<std::string> answered) {
    Record("requestServerSideAccess", {{"forceRefreshToken", forceRefreshToken}});
    // Checks the sign-in when the answer runs, not when access is requested. With an access delay
    // of 2 seconds, a sign-in that completes after 1 second still leads to a code. Without a
    // sign-in the answer is empty, the same as for a failure.
    const auto grant = [this, answered] {
        // A fresh code each time, which the rewards server accepts once.
        answered(_isAuthenticated ? IssuedCodes::Issue(IssuedCodes::Kind::GameServices,
                                                       {.subject = _settings.playerId, .detail = _settings.displayName})
                                  : "");
    };
    Answer(_settings.serverAccess, grant, std::bind_front(answered, ""));
}

}  // namespace sandbox
