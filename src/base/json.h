#pragma once

#include <nlohmann/json.hpp>

namespace base {

/// A JSON document whose objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

/// A number as JSON: whole values have no fraction (250, not 250.0), and what is not finite becomes 0.
Json JsonNumber(double value);

/// Compact text, or with `indent` spaces a level. Bytes that are not UTF-8 are replaced instead of raising an error.
std::string ToText(const Json& json, int indent = -1);

/// A string as it stands; any other value as its compact text.
std::string PlainText(const Json& value);

/// The string at `key` of an object; empty where `json` is no object, or the key is missing or holds no string.
std::string StringAt(const Json& json, std::string_view key);

}  // namespace base
