#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// A dotted version of two to four numbers. An absent part ranks below any present one: 1.0 < 1.0.0 < 1.0.80 < 1.1.
struct Version {
    std::vector<int> parts;

    static std::optional<Version> TryParse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

}  // namespace base
