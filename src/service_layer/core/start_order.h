#pragma once

#include <optional>
#include <vector>

#include "service_layer/core/core_service_initializer.h"

namespace Tessel {

using ServiceInitializers = std::vector<base::Shared<CoreServiceInitializer>>;

/// An initializer for each service of the game, dependencies first. Gives nothing, after logging why, when a required
/// service is missing or ambiguous. Throws for a cycle.
std::optional<ServiceInitializers> FindServicesInStartOrder(PropertyTree& config);

}  // namespace Tessel
