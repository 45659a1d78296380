#pragma once

#include <optional>
#include <string_view>

#include "base/math/color.h"

namespace engine {

/// The colour that a name such as "red" or "lightblue" stands for, in any case; nothing for a name that is not known.
std::optional<base::Color> ColorNamed(std::string_view name);

/// Reads a colour as text and labels write it: "#rgb", "#rrggbb", "#rrggbbaa" or a name. Nothing for anything else.
std::optional<base::Color> ReadColor(std::string_view text);

}  // namespace engine
