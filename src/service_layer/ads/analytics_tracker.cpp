/*
 * Reports full-screen ad events through the analytics service and does nothing when that service
 * is absent. Displays and fills are logged at once, while a failure first waits for a network
 * probe.
 */
#include "service_layer/ads/analytics_tracker.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "device/http.h"
#include "engine/scene/waits.h"
#include "engine/window/screen.h"
#include "sdk/ad_servers.h"
#include "sdk/phone_system.h"
#include "service_layer/ads/ad_support.h"
#include "service_layer/services/analytics/i_firebase_service.h"

namespace Stavin::Jaxvale {
namespace {

constexpr float SMALLEST_TABLET_INCHES = 7;

void LogEvent(std::string_view name, const sdk::EventParameters& parameters) {
    if (const auto analytics = AnalyticsService()) analytics->LogEvent(name, parameters);
}

}  // namespace

void AnalyticsTracker::TrackDisplay(AdType adType, const std::string& placement) const {
    if (adType == AdType::banner) return;
    LogEvent("ad", {{"ad_type", base::EnumName(adType)}, {"ad_location", placement}});
    // A rewarded display is logged twice, as the general event and as its own.
    if (adType == AdType::rewarded) LogEvent("ad_video", {{"ad_location", placement}});
}

void AnalyticsTracker::TrackFill(AdType adType) const {
    if (adType != AdType::banner) LogEvent("ad_fill", {{"ad_type", base::EnumName(adType)}});
}

void AnalyticsTracker::TrackAdFail(AdType adType, const std::string& placement) {
    if (adType != AdType::banner) Start(TrackAdFailRoutine(adType, placement));
}

// `placement` is a copy, because the caller's string may be gone by the time the probe answers.
base::Routine AnalyticsTracker::TrackAdFailRoutine(AdType adType, std::string placement) {
    co_await engine::EndOfFrame();
    const device::HttpResponse probe = co_await device::Http::Get(sdk::Get<sdk::IAdServers>().ReachabilityPage());
    if (probe.error.empty()) {
        LogEvent("ad_fail", {{"ad_type", base::EnumName(adType)}, {"ad_location", placement}});
    } else {
        base::LogWarning("No internet connection");
    }
}

void AnalyticsTracker::TrackNoTablet() const {
    // The tablet check runs only when there is a service to tell.
    if (const auto analytics = AnalyticsService(); analytics && !IsTablet()) analytics->LogEventOnce("no_tablet");
}

bool AnalyticsTracker::IsTablet() {
    // Pixels over dots per inch give the sides in inches: 1200 x 1920 at 320 is 3.75 x 6, a
    // diagonal of about 7.08, so a tablet.
    const base::Vec2 inches = base::Vec2(engine::Screen::size()) / sdk::Get<sdk::IPhoneSystem>().DotsPerInch();
    return glm::length(inches) >= SMALLEST_TABLET_INCHES;
}

}  // namespace Stavin::Jaxvale
