/*
 * Sends an event to the analytics service through `WhenServiceExists`; one without parameters also
 * reaches the social SDK, if that is initialised at the time.
 */
#include "framework/services/analytics_manager.h"

#include "framework/services/when_service_exists.h"
#include "sdk/slot.h"
#include "sdk/social_sdk.h"
#include "service_layer/services/analytics/i_firebase_service.h"

namespace QALAnalytics {

void AnalyticsManager::TrackEvent(std::string evt, std::optional<sdk::EventParameters> data) {
    using Service = Tessel::IFirebaseService;
    // The closure owns the name and parameters, so it does not depend on the caller's arguments.
    QAL::WhenServiceExists<Service>([evt = std::move(evt), data = std::move(data)](Service& analytics) {
        if (data) return analytics.LogEvent(evt, *data);
        analytics.LogEvent(evt);
        if (const auto social = sdk::Find<sdk::ISocialSdk>(); social && social->IsInitialized())
            social->LogAppEvent(evt);
    });
}

}  // namespace QALAnalytics
