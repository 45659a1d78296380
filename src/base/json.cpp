/*
 * Turns text into JSON documents and documents back into text. Both parsing functions first scan
 * the raw text for its nesting, so that text which is too deep is refused before a document is
 * built from it. They differ in how they report failure: one throws, the other returns a discarded
 * value.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"

namespace base {
namespace {

/// The deepest nesting of objects and arrays in `text`, counted outside strings; stops counting past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // The scan breaks once the limit is passed, so the result is at most `limit` + 1,
            // which is enough for callers to compare.
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == '}' || c == ']') {
            // Surplus closers take this below zero and hide later nesting, but the parser rejects
            // such text at the first of them.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (NestingDepth(text, MAX_JSON_DEPTH) > MAX_JSON_DEPTH)
        throw FormatError("JSON nests deeper than {} levels", MAX_JSON_DEPTH);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw FormatError("Not JSON: {}", error.what());
    }
}

Json TryParseJson(std::string_view text) noexcept {
    if (NestingDepth(text, MAX_JSON_DEPTH) > MAX_JSON_DEPTH) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

Json JsonNumber(double value) {
    // Up to 2^53 a double holds each whole number exactly; larger ones stay doubles.
    constexpr double LARGEST_EXACT_WHOLE = 0x1p53;
    if (!std::isfinite(value)) return 0;
    if (value == std::trunc(value) && std::abs(value) <= LARGEST_EXACT_WHOLE) return static_cast<int64_t>(value);
    return value;
}

std::string ToText(const Json& json, int indent) {
    // The library's default handler would throw on bytes that are not UTF-8.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string PlainText(const Json& value) { return value.is_string() ? value.get<std::string>() : ToText(value); }

std::string StringAt(const Json& json, std::string_view key) {
    if (!json.is_object()) return "";
    const auto value = json.find(key);
    return value != json.end() && value->is_string() ? value->get<std::string>() : "";
}

}  // namespace base
