#pragma once

#include <optional>
#include <string>

#include "sdk/event_parameters.h"

namespace QALAnalytics {

class AnalyticsManager {
public:
    /// An event without parameters goes to the social network as well.
    static void TrackEvent(std::string evt, std::optional<sdk::EventParameters> data = std::nullopt);
};

}  // namespace QALAnalytics
