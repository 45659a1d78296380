#include "service_layer/services/game_services/android_game_services_service.h"

#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/log.h"

namespace Tessel {
namespace {

using sdk::IGameServices;

constexpr const char* NAME = "AndroidGameServicesService";

}  // namespace

void IGameServicesService::Describe(base::TypeBuilder<IGameServicesService>& type) {
    DescribeIdentifying(type).Attribute(ESSENTIAL_SERVICE);
}

void GameServicesConfigNode::Describe(base::TypeBuilder<GameServicesConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("manualAuthentication", &GameServicesConfigNode::manualAuthentication)
        .Field("applicationId", &GameServicesConfigNode::applicationId)
        .Field("webClientId", &GameServicesConfigNode::webClientId);
}

void AndroidGameServicesService::Describe(base::TypeBuilder<AndroidGameServicesService>& type) {
    type.Base<CoreService, IAndroidGameServicesService>().Attribute(Requires<>());
}

void AndroidGameServicesService::OnInitialize() {
    const bool isManual = Core::Config()->GetOwnNode<GameServicesConfigNode>()->manualAuthentication;
    if (platform()) platform()->SetDebugLogEnabled(true);
    StartSignIn(isManual ? &IGameServices::ManuallyAuthenticate : &IGameServices::Authenticate);
}

void AndroidGameServicesService::LogIn() {
    Log::InfoFormat("{0} {1}.", NAME, "LogIn");
    StartSignIn(&IGameServices::ManuallyAuthenticate);
}

void AndroidGameServicesService::StartSignIn(SignIn signIn) {
    try {
        platform()->Activate();
        (*platform().*signIn)(base::WhileAlive(this, [this](sdk::SignInStatus status) { OnGameServiceLogin(status); }));
    } catch (const std::exception&) {
        Log::InfoFormat("{0} {1}.", NAME, "Login Error");
    }
}

void AndroidGameServicesService::OnGameServiceLogin(sdk::SignInStatus status) {
    Log::InfoFormat("{0} {1}: {2}.", NAME, "OnGameServiceLogin", status);
    _lastStatus = status;
    if (status == sdk::SignInStatus::Success) return LogInSuccessful.Raise();
    LogInFailed.Raise(status);
}

void AndroidGameServicesService::RequestServerSideAccess(bool forceRefreshToken, base::Action<std::string> callback) {
    Log::InfoFormat("{0} {1}.", NAME, "RequestServerSideAccess");
    if (!IsLoggedIn()) return callback("");
    platform()->RequestServerSideAccess(forceRefreshToken, std::move(callback));
}

}  // namespace Tessel
