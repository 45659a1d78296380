/*
 * Holds the text and naming rules that reading and writing JSON share. `LiteralTypeOf` decides
 * what may stand without quotes, `Escape` makes text fit between them, and `PrettyPrintJson` lays
 * out finished text. Number checking and escaping eat a view from the front, through small helpers
 * that tell whether they cut something off. One filter, `IsSerializable`, stands behind both field
 * lookups, so a field that is not written is not found by its key either.
 */
#include "service_layer/json/json_tools.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/reflection/record_json.h"
#include "base/text/strings.h"
#include "service_layer/json/json_attributes.h"

namespace Tessel {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Both ends of a range belong to it. None goes above 0xFFFF, because `Escape` writes these codes
// as four hex digits and makes no surrogate pairs.
constexpr std::array<CodeRange, 11> ESCAPED_RANGES{{{0x0000, 0x001F},
                                                    {0x007F, 0x009F},
                                                    {0x00AD, 0x00AD},
                                                    {0x0600, 0x0604},
                                                    {0x070F, 0x070F},
                                                    {0x17B4, 0x17B5},
                                                    {0x200C, 0x200F},
                                                    {0x2028, 0x202F},
                                                    {0x2060, 0x206F},
                                                    {0xFEFF, 0xFEFF},
                                                    {0xFFF0, 0xFFFF}}};

bool NeedsCodeEscape(char32_t code) {
    return std::ranges::any_of(ESCAPED_RANGES,
                               [&](CodeRange range) { return code >= range.first && code <= range.last; });
}

/// Cuts off the first character when it is one of `characters`.
bool SkipOne(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

bool SkipDigits(std::string_view& text) {
    // When only digits are left the search gives `npos`, which `min` turns into the length.
    const size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count > 0;
}

/// Cuts off the first character of UTF-8 text; none, and nothing cut, when the text does not start with one.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    // The text must not be empty. The top bits of the first byte tell the length: 0xC3 >> 5 is 6,
    // so two bytes. A continuation byte such as 0x80 fits no case and gives 0.
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || length > text.size()) return std::nullopt;
    const std::u32string decoded = base::DecodeUtf8(text.substr(0, length));
    constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
    // U+FFFD counts as a decoding failure, unless the text really contains that character, spelled
    // EF BF BD.
    if (decoded.size() != 1 || (decoded[0] == U'\uFFFD' && text.substr(0, length) != REPLACEMENT)) return std::nullopt;
    text.remove_prefix(length);
    return decoded[0];
}

bool IsSerializable(const base::FieldInfo& field) {
    // `DontSerializeToJsonAttribute` wins over the other two; `SerializeToJsonAttribute` lifts
    // `NotSerialized`.
    if (field.attributes.Has<DontSerializeToJsonAttribute>()) return false;
    return !field.attributes.Has<base::NotSerialized>() || field.attributes.Has<SerializeToJsonAttribute>();
}

}  // namespace

bool JsonTools::IsValidJsonNumber(std::string_view text) {
    SkipOne(text, "-");
    // A leading zero stands alone: in `012` the `12` is left over, and the check at the end fails.
    // `-0.5e+3` is used up completely, while `.5`, `1.` and empty text fail on missing digits.
    if (!SkipOne(text, "0") && !SkipDigits(text)) return false;
    if (SkipOne(text, ".") && !SkipDigits(text)) return false;
    if (SkipOne(text, "eE")) {
        SkipOne(text, "+-");
        if (!SkipDigits(text)) return false;
    }
    return text.empty();
}

std::optional<JsonObjectType> JsonTools::LiteralTypeOf(std::string_view text) {
    // The spelling must match exactly, so `True` is no literal.
    if (text == "true" || text == "false") return JsonObjectType::Boolean;
    if (text == JsonProperty::NULL_TEXT) return JsonObjectType::Null;
    if (IsValidJsonNumber(text)) return JsonObjectType::Number;
    return std::nullopt;
}

std::string JsonTools::Escape(std::string_view text) {
    std::string escaped;
    while (!text.empty()) {
        const std::optional<char32_t> next = TakeCharacter(text);
        // A byte that is not UTF-8 is copied: made U+FFFD, two different keys could come back as one.
        if (!next) {
            escaped += text.front();
            text.remove_prefix(1);
            continue;
        }
        const char32_t code = *next;
        switch (code) {
            case '"': escaped += "\\\""; break;
            case '\\': escaped += "\\\\"; break;
            case '\b': escaped += "\\b"; break;
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\f': escaped += "\\f"; break;
            case '\r': escaped += "\\r"; break;
            default:
                if (NeedsCodeEscape(code)) {
                    escaped += fmt::format("\\u{:04x}", static_cast<uint32_t>(code));
                } else {
                    base::AppendUtf8(escaped, code);
                }
        }
    }
    return escaped;
}

// `{"a":1}` becomes three lines: the opening brace, a tab with `"a": 1`, and the closing brace.
std::string JsonTools::PrettyPrintJson(std::string_view json) {
    std::string pretty;
    size_t depth = 0;
    bool isInString = false;
    bool isEscaped = false;
    const auto breakLine = [&] { pretty.append("\n").append(depth, '\t'); };

    for (const char character : json) {
        if (character == '"' && !isEscaped) isInString = !isInString;
        // An escape lasts for one character: in `\\"` the second backslash ends it, so the quote
        // closes the string.
        isEscaped = character == '\\' && !isEscaped;
        if (!isInString && (character == '}' || character == ']')) {
            // The guard keeps the unsigned depth from wrapping when there are more closing
            // brackets than opening ones.
            if (depth > 0) --depth;
            breakLine();
        }
        pretty += character;
        if (isInString) continue;
        if (character == '{' || character == '[') ++depth;
        if (character == '{' || character == '[' || character == ',') breakLine();
        if (character == ':') pretty += ' ';
    }
    return pretty;
}

std::vector<const base::FieldInfo*> JsonTools::GetSerializableFields(const base::TypeInfo& type) {
    std::vector<const base::FieldInfo*> fields;
    for (const base::FieldInfo& field : type.fields) {
        if (IsSerializable(field)) fields.push_back(&field);
    }
    return fields;
}

const base::FieldInfo* JsonTools::GetFieldForKey(const base::TypeInfo& type, std::string_view key) {
    const base::FieldInfo* aliased = nullptr;
    for (const base::FieldInfo& field : type.fields) {
        if (!IsSerializable(field)) continue;
        if (field.name == key) return &field;
        // An alias is only remembered here, because a later field may have the key as its name,
        // and that one wins. Among equal aliases the first counts.
        if (!aliased && KeyOf(field) == key) aliased = &field;
    }
    return aliased;
}

std::string_view JsonTools::KeyOf(const base::FieldInfo& field) {
    const auto* renamed = field.attributes.Find<SerializeToJsonAsAttribute>();
    return renamed ? renamed->Alias : field.name;
}

}  // namespace Tessel
