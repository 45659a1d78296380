/*
 * Reads dotted text into a list of numbers and writes it back; one bad part refuses the whole
 * text.
 */
#include "base/text/version.h"

#include <fmt/format.h>

#include "base/text/number_text.h"
#include "base/text/strings.h"

namespace base {

std::optional<Version> Version::TryParse(std::string_view text) {
    const auto numbers = Split(text, '.');
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    Version version;
    for (const std::string& number : numbers) {
        const auto part = base::TryParse<int>(number);
        // The parse is to a signed type, so a negative part needs its own refusal.
        if (!part || *part < 0) return std::nullopt;
        version.parts.push_back(*part);
    }
    return version;
}

std::string Version::ToString() const { return fmt::to_string(fmt::join(parts, ".")); }

}  // namespace base
