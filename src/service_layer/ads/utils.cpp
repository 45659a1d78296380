/*
 * Splits strings, prepares event parameters for Android and reads system properties. Both Split
 * overloads share SplitAtMost, and the bundle conversion is the same as the map conversion.
 */
#include "service_layer/ads/utils.h"

#include <limits>

#include "base/text/strings.h"
#include "sdk/phone_system.h"

namespace Stavin::Jaxvale {
namespace {

// Splitting "a;b;c" at ";" with a count of 2 gives "a" and "b;c". A count of 0 gives no parts, and
// empty text with a higher count gives one empty part. Neighbouring separators leave an empty part
// between them.
std::vector<std::string> SplitAtMost(std::string_view text, std::string_view separator, size_t count) {
    std::vector<std::string> parts;
    while (parts.size() < count) {
        // An empty separator would be found at position 0 without ever shortening the text, so the
        // whole text becomes one part.
        const bool isLast = separator.empty() || parts.size() + 1 == count;
        const size_t end = isLast ? std::string_view::npos : text.find(separator);
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + separator.size());
    }
    return parts;
}

}  // namespace

std::vector<std::string> StringExtensions::SplitWithoutEmpty(std::string_view text, char separator) {
    return base::Split(text, separator, base::EmptyParts::Drop);
}

std::vector<std::string> StringExtensions::Split(std::string_view text, std::string_view separator) {
    return SplitAtMost(text, separator, std::numeric_limits<size_t>::max());
}

std::vector<std::string> StringExtensions::Split(std::string_view text, char separator, size_t count) {
    return SplitAtMost(text, {&separator, 1}, count);
}

sdk::EventParameters AndroidUtils::CreateJavaMapFromDictionary(sdk::EventParameters values) {
    // Works on the by-value parameter, so the caller's own copy keeps its unsigned numbers.
    for (auto& [name, value] : values) {
        if (const auto* narrow = std::get_if<uint32_t>(&value)) value = std::to_string(*narrow);
        if (const auto* wide = std::get_if<uint64_t>(&value)) value = std::to_string(*wide);
    }
    return values;
}

sdk::EventParameters AndroidUtils::CreateAndroidBundleFromDictionary(sdk::EventParameters values) {
    return CreateJavaMapFromDictionary(std::move(values));
}

std::string AndroidUtils::GetProp(const std::string& key) { return sdk::Get<sdk::IPhoneSystem>().SystemProperty(key); }

}  // namespace Stavin::Jaxvale
