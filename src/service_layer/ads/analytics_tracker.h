#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Stavin::Jaxvale {

/// The names go to analytics as they are.
enum class AdType { interstitial, rewarded, banner };

/// Turns what happens to full-screen ads into analytics events. Banners are not reported.
class AnalyticsTracker : public engine::Component {
public:
    void TrackDisplay(AdType adType, const std::string& placement) const;
    void TrackFill(AdType adType) const;
    /// Reports only when the device turns out to be online: offline, a missing ad is nobody's fault.
    void TrackAdFail(AdType adType, const std::string& placement);
    void TrackNoTablet() const;

    static bool IsTablet();
    static bool IsLimitedAdTracking() { return false; }

private:
    static base::Routine TrackAdFailRoutine(AdType adType, std::string placement);
};

}  // namespace Stavin::Jaxvale
