#pragma once

#include <string_view>

#include "base/reflection/type_builder.h"
#include "service_layer/log/log.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel {

/// Makes the first registered class that implements `Interface`. Throws "No <title> implementation found." without one.
template <class Interface>
base::Shared<Interface> CreateImplementation(std::string_view title) {
    const auto types = ReflectionUtility::GetInheritingTypes(base::TypeOf<Interface>());
    if (types.empty()) throw base::Error("No {} implementation found.", title);
    Log::InfoFormat("Created: {0}", types.front()->fullName);
    return ReflectionUtility::As<Interface>(types.front()->Create());
}

}  // namespace Tessel
