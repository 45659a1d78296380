#pragma once

#include "sdk/game_services.h"
#include "service_layer/config/config_node.h"
#include "service_layer/services/game_services/i_game_services_service.h"

namespace Tessel {

class GameServicesConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "GameServices";

    static void Describe(base::TypeBuilder<GameServicesConfigNode>& type);

    std::string Key() const override { return CONFIG_KEY; }

    bool manualAuthentication = false;  ///< The sign-in at start asks the player.
    // For packaging the store's client. The game does not read them.
    std::string applicationId;
    std::string webClientId;
};

class AndroidGameServicesService : public CoreService, public IAndroidGameServicesService {
public:
    static void Describe(base::TypeBuilder<AndroidGameServicesService>& type);

    static bool PlayGamesAvailable() { return static_cast<bool>(platform()); }

    void LogIn() override;
    bool IsLoggedIn() const override { return platform() && platform()->IsAuthenticated(); }
    std::string DisplayName() const override { return platform() ? platform()->GetUserDisplayName() : "no_name"; }
    std::string PlayerID() const override { return platform() ? platform()->GetUserId() : "no_id"; }
    std::optional<sdk::SignInStatus> lastSignInStatus() const override { return _lastStatus; }
    void RequestServerSideAccess(bool forceRefreshToken, base::Action<std::string> callback) override;

private:
    using SignIn = void (sdk::IGameServices::*)(base::Action<sdk::SignInStatus>);

    static base::Ref<sdk::IGameServices> platform() { return sdk::Find<sdk::IGameServices>(); }

    void OnInitialize() override;
    void OnDeinitialize() override {}

    void StartSignIn(SignIn signIn);
    void OnGameServiceLogin(sdk::SignInStatus status);

    std::optional<sdk::SignInStatus> _lastStatus;
};

}  // namespace Tessel
