#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Stavin::Jaxvale {

/// Tells which other apps are installed.
class WhitelistMechanism : public engine::Component {
public:
    /// Empty until `Initialize`.
    static base::Ref<WhitelistMechanism> Instance() { return _instance; }
    void Initialize() { _instance = this; }

    static bool HasApp(std::string_view packageName);
    static bool IsFbInstalled();

private:
    static inline base::Ref<WhitelistMechanism> _instance;
};

}  // namespace Stavin::Jaxvale
