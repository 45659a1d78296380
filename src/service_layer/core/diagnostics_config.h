#pragma once

#include "service_layer/config/config_node.h"

namespace Tessel {

/// The typed form of the section that `Exceptions` follows.
class DiagnosticsConfig : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "diagnostics";

    static void Describe(base::TypeBuilder<DiagnosticsConfig>& type);

    std::string Key() const override { return CONFIG_KEY; }

    bool throwExceptions = true;
};

}  // namespace Tessel
