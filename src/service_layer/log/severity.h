#pragma once

#include <cstdint>

namespace Tessel::FilteredLogger {

/// Flags.
enum class Severity : int32_t { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };

/// The default of a filter: every bit, also those without a name.
inline constexpr Severity ANY_SEVERITY = static_cast<Severity>(0x7FFFFFFF);

constexpr Severity operator|(Severity a, Severity b) {
    return static_cast<Severity>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr bool Intersects(Severity a, Severity b) { return (static_cast<int32_t>(a) & static_cast<int32_t>(b)) != 0; }

}  // namespace Tessel::FilteredLogger
