/*
 * Declares the game services whose sign-in results come from the settings. The getters read the
 * settings directly but are guarded by the sign-in flag.
 */
#pragma once

#include "sandbox/sandbox_settings.h"
#include "sdk/game_services.h"

namespace sandbox {

class GameServicesStandIn : public StandIn, public sdk::IGameServices {
public:
    explicit GameServicesStandIn(const SandboxSettings& settings);

    void SetDebugLogEnabled(bool enabled) override;
    void Activate() override;
    void Authenticate(base::Action<sdk::SignInStatus> answered) override;
    void ManuallyAuthenticate(base::Action<sdk::SignInStatus> answered) override;
    bool IsAuthenticated() const override { return _isAuthenticated; }
    // Empty until a sign-in has succeeded. After that it follows the settings, so a changed name
    // shows at once.
    std::string GetUserDisplayName() const override { return _isAuthenticated ? _settings.displayName : ""; }
    std::string GetUserId() const override { return _isAuthenticated ? _settings.playerId : ""; }
    void RequestServerSideAccess(bool forceRefreshToken, base::Action<std::string> answered) override;

private:
    void SignIn(const Behaviour& behaviour, sdk::SignInStatus failure, base::Action<sdk::SignInStatus> answered);

    const GameServicesSettings& _settings;
    // Becomes true on the first successful sign-in, automatic or manual, and is not reset here.
    bool _isAuthenticated = false;
};

}  // namespace sandbox
