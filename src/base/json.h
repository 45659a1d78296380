#pragma once

#include <nlohmann/json.hpp>

namespace base {

/// A JSON document whose objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

/// A number as JSON: whole values have no fraction (250, not 250.0), and what is not finite becomes 0.
Json JsonNumber(double value);

/// Compact text. Bytes that are not UTF-8 are replaced instead of raising an error.
std::string ToText(const Json& json);

}  // namespace base
