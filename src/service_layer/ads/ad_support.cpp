/*
 * Looks up optional services and gives the ad code its small timing helpers. Services are fetched
 * anew on each call and nothing is cached, so a missing one yields an empty reference or a
 * fallback status. FollowRemoteConfig ties its subscription to the core's start and shutdown.
 */
#include "service_layer/ads/ad_support.h"

#include "base/text/strings.h"
#include "engine/scene/waits.h"
#include "service_layer/core/core.h"
#include "service_layer/services/advertising_id/i_advertising_id_service.h"
#include "service_layer/services/analytics/i_firebase_service.h"
#include "service_layer/services/consent/i_consent_service.h"
#include "service_layer/services/remote_config/i_firebase_remote_config_service.h"

namespace Stavin::Jaxvale {

using Tessel::Core;
using Tessel::Privacy::ConsentStatus;

bool IsOnInAnyCase(std::string_view value) { return base::EqualsIgnoreCase(value, SWITCH_ON); }

base::Ref<Tessel::IFirebaseService> AnalyticsService() { return Core::GetService<Tessel::IFirebaseService>(); }

base::Ref<Tessel::IFirebaseRemoteConfigService> RemoteConfigService() {
    return Core::GetService<Tessel::IFirebaseRemoteConfigService>();
}

ConsentStatus ConsentStatusOf(std::string_view templateId) {
    const auto consent = Core::GetService<Tessel::Privacy::IConsentService>();
    return consent ? consent->GetConsentStatus(templateId) : ConsentStatus::Unknown;
}

std::optional<ConsentStatus> AdvertisingIdConsent() {
    const auto service = Core::GetService<Tessel::IAdvertisingIdService>();
    // An empty result tells a missing service apart from one that reports `Unknown`.
    return service ? std::optional(service->GetCachedConsentStatus()) : std::nullopt;
}

void FollowRemoteConfig(const base::Object* owner, base::Action<> read) {
    const auto unbind = [owner] {
        if (const auto remote = RemoteConfigService()) remote->RemoteConfigLoadingSucceeded.RemoveAll(owner);
    };
    const auto bind = [owner, unbind, read = std::move(read)] {
        const auto remote = RemoteConfigService();
        if (!remote) return;
        // The core can initialize more than once; without this, `read` would be registered twice
        // and run twice per fetch.
        unbind();
        remote->RemoteConfigLoadingSucceeded.Add(owner, read);
        // Values that loaded before the subscription raise no event for it, so they are read at
        // once.
        if (remote->IsRemoteConfigLoaded()) read();
    };
    bind();
    Core::InitializationSucceeded.Add(owner, bind);
    Core::WillDeinitialize.Add(owner, unbind);
}

// `work` is taken by value so that it survives in the coroutine until the wait ends.
base::Routine AtEndOfFrame(base::Action<> work) {
    co_await engine::EndOfFrame();
    work();
}

base::Routine AfterRealSeconds(double seconds, base::Action<> work) {
    co_await engine::RealSeconds(seconds);
    work();
}

}  // namespace Stavin::Jaxvale
