#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Stavin::Jaxvale {

/// Tells the device's country.
class DeviceRegionMechanism : public engine::Component {
public:
    /// Two letters; empty when the country is not known.
    std::string GetDeviceLocalization() const;
    /// From three letters of ISO 3166-1, in any case, to two. Empty for a code that is no country's.
    static std::string ConvertISO3ToISO2(std::string_view code);
};

}  // namespace Stavin::Jaxvale
