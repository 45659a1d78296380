#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "sandbox/stand_in.h"

namespace sandbox {

/// How a local server answers.
enum class ServerState {
    Up,
    Down,       ///< Hangs up.
    Failing,    ///< Status 500.
    Rejecting,  ///< Status 200, with an error in the body.
    Garbled,    ///< Status 200, with a body that is no JSON.
};

struct AdSettings {
    static void Describe(base::TypeBuilder<AdSettings>& type);

    bool fill = true;
    Behaviour start;
    Behaviour load;
    Behaviour show;
    float noFillDelay = 0;  ///< Real seconds.
    float duration = 0;     ///< Real seconds.
    std::vector<std::string> cappedPlacements;
    /// US dollars for one impression, by ad unit. A unit that is missing pays nothing.
    base::OrderedMap<std::string, double> revenue;
    ServerState impressionServer = ServerState::Up;
    ServerState reachabilityPage = ServerState::Up;
};

struct AttributionSettings {
    static void Describe(base::TypeBuilder<AttributionSettings>& type);

    Behaviour conversion;
    std::string conversionData;  ///< JSON.
    std::string deviceId;
};

struct PhoneSettings {
    static void Describe(base::TypeBuilder<PhoneSettings>& type);

    std::string country;
    float dotsPerInch = 0;
    std::vector<std::string> installedApps;
    base::OrderedMap<std::string, std::string> systemProperties;
};

}  // namespace sandbox
