#include "sandbox/sandbox.h"

#include "base/reflection/type_builder.h"
#include "sandbox/ads/ad_networks_stand_in.h"
#include "sandbox/ads/ad_servers_stand_in.h"
#include "sandbox/ads/attribution_stand_in.h"
#include "sandbox/ads/mediation_stand_in.h"
#include "sandbox/ads/phone_stand_in.h"
#include "sandbox/ads/test_ad.h"
#include "sandbox/crosspromo/cross_promo_native_stand_in.h"
#include "sandbox/crosspromo/cross_promo_server_stand_in.h"
#include "sandbox/crosspromo/promo_view.h"
#include "sandbox/rewards/rewards_stand_in.h"
#include "sandbox/services/advertising_id_stand_in.h"
#include "sandbox/services/analytics_stand_in.h"
#include "sandbox/services/consent_stand_in.h"
#include "sandbox/services/crash_reporter_stand_in.h"
#include "sandbox/services/game_services_stand_in.h"
#include "sandbox/services/remote_config_stand_in.h"
#include "sandbox/services/social_stand_in.h"

namespace sandbox {

Sandbox::Sandbox(SandboxSettings settings) : _settings(std::move(settings)) {
    Add<ConsentStandIn, RemoteConfigStandIn, AnalyticsStandIn, CrashReporterStandIn, AdvertisingIdStandIn,
        GameServicesStandIn, SocialStandIn>();
    Add<MediationStandIn, AttributionStandIn, AdNetworksStandIn, AdServersStandIn, PhoneStandIn>();
    Add<CrossPromoServerStandIn, CrossPromoNativeStandIn>();
    Add<RewardsStandIn>();
}

Sandbox::~Sandbox() {
    while (!_standIns.empty()) _standIns.pop_back();
}

void RegisterTypes() { base::Register<ConsentDialog, TestAd, FullscreenTestAd, PromoView>(); }

}  // namespace sandbox
