#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

/// How a language and region write numbers and dates. The patterns are those of `DateTime::Format`.
struct Culture {
    std::string language;  ///< Two lower-case letters; empty for the invariant culture.
    std::string region;    ///< Two upper-case letters, or empty.
    char decimalSeparator = '.';
    std::string groupSeparator = ",";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string longTimePattern = "HH:mm:ss";

    /// "de-AT", "de", or empty for the invariant culture.
    std::string name() const;

    /// The same on every device: for files, servers and data.
    static const Culture& Invariant();
    /// The device's: for what the player reads. The invariant one until the device is opened.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    /// The culture named like "de-AT" or "de"; nothing when the name is malformed. A language whose conventions
    /// we don't know gets the invariant ones.
    static std::optional<Culture> Find(std::string_view name);
};

}  // namespace base
