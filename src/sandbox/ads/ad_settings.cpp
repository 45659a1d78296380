/*
 * Registers the fields of the ad, attribution and phone settings for reflection, each under its
 * member's own name.
 */
#include "sandbox/ads/ad_settings.h"

#include "base/reflection/type_builder.h"

namespace sandbox {

// A field added to the struct must be added here too, or reflection does not know it.
void AdSettings::Describe(base::TypeBuilder<AdSettings>& type) {
    type.Field("fill", &AdSettings::fill)
        .Field("start", &AdSettings::start)
        .Field("load", &AdSettings::load)
        .Field("show", &AdSettings::show)
        .Field("noFillDelay", &AdSettings::noFillDelay)
        .Field("duration", &AdSettings::duration)
        .Field("cappedPlacements", &AdSettings::cappedPlacements)
        .Field("revenue", &AdSettings::revenue)
        .Field("impressionServer", &AdSettings::impressionServer)
        .Field("reachabilityPage", &AdSettings::reachabilityPage);
}

// `conversion` steers whether a start succeeds or fails; the two texts are handed out as they
// stand, so conversionData is not checked to be JSON here.
void AttributionSettings::Describe(base::TypeBuilder<AttributionSettings>& type) {
    type.Field("conversion", &AttributionSettings::conversion)
        .Field("conversionData", &AttributionSettings::conversionData)
        .Field("deviceId", &AttributionSettings::deviceId);
}

void PhoneSettings::Describe(base::TypeBuilder<PhoneSettings>& type) {
    type.Field("country", &PhoneSettings::country)
        .Field("dotsPerInch", &PhoneSettings::dotsPerInch)
        .Field("installedApps", &PhoneSettings::installedApps)
        .Field("systemProperties", &PhoneSettings::systemProperties);
}

}  // namespace sandbox
