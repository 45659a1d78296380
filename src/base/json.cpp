#include "base/json.h"

#include <cmath>

namespace base {

Json JsonNumber(double value) {
    constexpr double LARGEST_EXACT_WHOLE = 0x1p53;
    if (!std::isfinite(value)) return 0;
    if (value == std::trunc(value) && std::abs(value) <= LARGEST_EXACT_WHOLE) return static_cast<int64_t>(value);
    return value;
}

std::string ToText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string PlainText(const Json& value) { return value.is_string() ? value.get<std::string>() : ToText(value); }

std::string StringAt(const Json& json, std::string_view key) {
    if (!json.is_object()) return "";
    const auto value = json.find(key);
    return value != json.end() && value->is_string() ? value->get<std::string>() : "";
}

}  // namespace base
