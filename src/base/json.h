#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace base {

/// A JSON document whose objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

/// How deep objects and arrays may nest in JSON that comes from outside: far past any answer or file of ours, far short
/// of what copying or destroying a document, which recurses, can take on the stack.
inline constexpr int MAX_JSON_DEPTH = 100;

/// Reads JSON that comes from outside (a server's answer, a file read back, a link's value). Throws `FormatError` for
/// text that is not JSON, or that nests objects and arrays deeper than `MAX_JSON_DEPTH`.
Json ParseJson(std::string_view text);

/// The same, but gives a discarded value (`is_discarded()`) in place of throwing.
Json TryParseJson(std::string_view text) noexcept;

/// A number as JSON: whole values have no fraction (250, not 250.0), and what is not finite becomes 0.
Json JsonNumber(double value);

/// Compact text, or with `indent` spaces a level. Bytes that are not UTF-8 are replaced instead of raising an error.
std::string ToText(const Json& json, int indent = -1);

/// A string as it stands; any other value as its compact text.
std::string PlainText(const Json& value);

/// The string at `key` of an object; empty where `json` is no object, or the key is missing or holds no string.
std::string StringAt(const Json& json, std::string_view key);

}  // namespace base
