#pragma once

#include <string>

#include "base/ordered_map.h"

namespace Stavin::Jaxvale {

class JXCoreModules {
public:
    /// The versions in config/modules.yaml, followed by the application's version, name and identifier.
    static base::OrderedMap<std::string, std::string> Modules();
};

}  // namespace Stavin::Jaxvale
