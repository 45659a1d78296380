#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/ordered_map.h"

namespace sdk {

using EventValue = std::variant<std::string, bool, int32_t, int64_t, uint32_t, uint64_t, float, double>;

/// The details of an analytics event: `{{"level", 3}, {"result", "win"}}`.
using EventParameters = base::OrderedMap<std::string, EventValue>;

}  // namespace sdk
