#pragma once

#include <string>

#include "base/text/culture.h"

namespace Tessel {

/// The device's language and region, as they were when the application loaded.
class SystemLocaleProvider {
public:
    static void Initialize();

    /// The invariant culture before `Initialize`.
    static const base::Culture& CultureInfo() { return _culture; }
    /// The region's two-letter ISO code.
    static std::string RegionInfo();

private:
    static inline base::Culture _culture;
    static inline std::string _region;
};

}  // namespace Tessel
