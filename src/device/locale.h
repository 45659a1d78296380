#pragma once

#include <string>
#include <string_view>

namespace device {

/// The language and country that the device is set to. Its conventions are `base::Culture::Current()`.
struct Locale {
    std::string language;  ///< Lower case: "de".
    std::string country;   ///< Upper case: "AT". May be empty.

    static Locale Current();
    /// Reads a name such as "de_AT.UTF-8@euro". "C", "POSIX" and what is malformed count as English, United States.
    static Locale FromName(std::string_view name);

    bool operator==(const Locale&) const = default;
};

}  // namespace device
