#include "sandbox/sandbox.h"

#include "base/reflection/type_builder.h"
#include "sandbox/services/advertising_id_stand_in.h"
#include "sandbox/services/analytics_stand_in.h"
#include "sandbox/services/crash_reporter_stand_in.h"
#include "sandbox/services/game_services_stand_in.h"
#include "sandbox/services/remote_config_stand_in.h"
#include "sandbox/services/social_stand_in.h"

namespace sandbox {

Sandbox::Sandbox(SandboxSettings settings) : _settings(std::move(settings)) {
    Add<RemoteConfigStandIn, AnalyticsStandIn, CrashReporterStandIn, AdvertisingIdStandIn, GameServicesStandIn,
        SocialStandIn>();
}

Sandbox::~Sandbox() {
    while (!_standIns.empty()) _standIns.pop_back();
}

void RegisterTypes() {}

}  // namespace sandbox
