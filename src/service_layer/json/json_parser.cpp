/*
 * Turns JSON text into property trees, and trees back into text. The reader goes through the text
 * with a single position: a container reads its entries, and an entry that opens a bracket reads a
 * container, so the two recurse while the depth is counted. Text that ends too early and misplaced
 * characters raise an exception that quotes the surroundings. The way back recurses too, and
 * decides for each plain value whether it may stand without quotes.
 */
#include "service_layer/json/json_parser.h"

#include <charconv>

#include "base/text/strings.h"
#include "service_layer/json/json_tools.h"
#include "service_layer/log/log.h"

namespace Tessel {
namespace {

using base::Shared;

// An error at position 25 quotes up to 30 characters from position 15 on; at position 4 the
// excerpt starts at 0.
constexpr size_t CONTEXT_BEFORE = 10;
constexpr size_t CONTEXT_LENGTH = 30;
constexpr size_t CODE_UNIT_DIGITS = 4;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_COUNT = 0x400;
constexpr char32_t FIRST_PAIRED_CODE = 0x10000;

bool IsOneOf(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

class Reader {
public:
    // Keeps a view and no copy, so the text must outlive the reader.
    explicit Reader(std::string_view text) : _text(text) {}

    Shared<PropertyTree> ReadDocument() {
        const char first = PeekPastBlanks();
        if (first == ':') FailOnColon();
        if (first != '{' && first != '[') FailOnStrayCharacter();
        // The outermost container counts as depth 1, so exactly `MAX_DEPTH` levels pass.
        return ReadContainer(1);
    }

private:
    /// Stands on the opening bracket. Either closing bracket ends a container, and decides which kind it was.
    Shared<PropertyTree> ReadContainer(int depth) {
        if (depth > JsonParser::MAX_DEPTH) Fail("Objects and arrays are nested too deeply.");
        const auto tree = base::MakeShared<PropertyTree>();
        const bool isArray = _text[_position++] == '[';
        int index = 0;
        std::string key;
        // Later elements are read when their comma is seen. The first has no comma before it, so
        // it is read here, unless the array is empty.
        if (isArray && !IsOneOf(PeekPastBlanks(), ",]}")) ReadEntry(*tree, "0", depth);

        for (char next = PeekPastBlanks(); next != '}' && next != ']'; next = PeekPastBlanks()) {
            if (next == '"') {
                key = ReadString();
            } else if (next == ':') {
                if (key.empty()) FailOnColon();
                ++_position;
                // Taking the key out leaves it empty, so a second colon without a new key fails.
                ReadEntry(*tree, std::exchange(key, {}), depth);
            } else if (next == ',') {
                // In an object a comma is merely passed, which is why `{"a":1,}` is accepted. In
                // an array it demands a value, so `[1,]` fails in `ReadEntry`.
                ++_position;
                if (isArray) ReadEntry(*tree, std::to_string(++index), depth);
            } else {
                FailOnStrayCharacter();
            }
        }
        tree->SetHasSequentialLayout(_text[_position++] == ']');
        return tree;
    }

    // Ends on the comma or closing bracket after a plain value, or just past the bracket that
    // closes a nested container; the loop in `ReadContainer` goes on from either.
    void ReadEntry(PropertyTree& tree, const std::string& key, int depth) {
        const char first = PeekPastBlanks();
        if (IsOneOf(first, ",]}")) Fail("Expected a value.");
        if (first == '{' || first == '[') return tree.AddPropertyTree(key, ReadContainer(depth + 1));

        const Shared<JsonProperty> value =
            first == '"' ? base::MakeShared<JsonProperty>(ReadString()) : ReadBareValue();
        SkipToEndOfValue();
        tree.AddProperty(key, Shared<PropertyTree::Property>(value));
    }

    // `12 }` gives the number 12, cut at the blank. `12x` is no JSON literal, so it is logged and
    // kept as a string.
    Shared<JsonProperty> ReadBareValue() {
        const size_t start = _position;
        while (!IsOneOf(Peek(), base::WHITE_SPACE) && !IsOneOf(Peek(), ",]}\"")) ++_position;
        const std::string text(_text.substr(start, _position - start));
        const std::optional<JsonObjectType> literal = JsonTools::LiteralTypeOf(text);
        if (!literal) {
            Log::WarningFormat(
                "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in future updates",
                text);
        }
        return base::MakeShared<JsonProperty>(text, literal.value_or(JsonObjectType::String));
    }

    /// Bare words after a value are dropped.
    void SkipToEndOfValue() {
        // In `1 x,` the `x` is skipped. A quote or an opening bracket fails instead, since passing
        // over it would silently lose a value.
        for (; !IsOneOf(Peek(), ",]}"); ++_position) {
            if (IsOneOf(Peek(), "{[")) FailOnStrayCharacter();
            if (Peek() == '"')
                Fail("Read a '\"' character, but currently parsing unenquoted value, this is not allowed!");
        }
    }

    /// Stands on the opening quote.
    std::string ReadString() {
        std::string text;
        ++_position;
        for (char character = Take(); character != '"'; character = Take()) {
            if (character == '\\') {
                base::AppendUtf8(text, ReadEscape());
            } else {
                text += character;
            }
        }
        return text;
    }

    char32_t ReadEscape() {
        switch (const char character = Take()) {
            case '"':
            case '\\':
            case '/': return character;
            case 'b': return '\b';
            case 'f': return '\f';
            case 'n': return '\n';
            case 'r': return '\r';
            case 't': return '\t';
            case 'u': return JoinSurrogates(ReadCodeUnit());
            default:
                throw InvalidJsonFormatException("The incoming character '{0}' ({1}) is not a valid escaped character!",
                                                 character, static_cast<unsigned char>(character));
        }
    }

    char32_t ReadCodeUnit() {
        // Near the end of the text `substr` gives fewer than four characters, hence the size
        // check. Blanks are trimmed because `from_chars` does not skip them; the position still
        // moves by all four.
        const std::string_view sequence = _text.substr(_position, CODE_UNIT_DIGITS);
        const std::string_view digits = base::Trim(sequence);
        uint32_t unit = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
        if (sequence.size() < CODE_UNIT_DIGITS || error != std::errc() || end != digits.data() + digits.size()) {
            throw InvalidJsonFormatException("The incoming unicode sequence '0x{0}' can not be parsed to an integer!",
                                             sequence);
        }
        _position += CODE_UNIT_DIGITS;
        return unit;
    }

    /// JSON escapes UTF-16 units, so a character beyond them comes as two escapes.
    char32_t JoinSurrogates(char32_t high) {
        // Unsigned subtraction wraps for units below 0xD800, so one comparison tests both ends of
        // the range.
        if (high - HIGH_SURROGATES >= SURROGATE_COUNT || !_text.substr(_position).starts_with("\\u")) return high;
        const size_t afterHigh = std::exchange(_position, _position + 2);
        const char32_t low = ReadCodeUnit();
        if (low - LOW_SURROGATES < SURROGATE_COUNT) {
            return FIRST_PAIRED_CODE + (high - HIGH_SURROGATES) * SURROGATE_COUNT + (low - LOW_SURROGATES);
        }
        // The second escape is not a low half, so it is read again by itself: it may be a plain
        // character, or the high half of the next pair.
        _position = afterHigh;
        return high;
    }

    char Peek() const {
        if (_position >= _text.size()) Fail("The text ends too early.");
        return _text[_position];
    }

    char Take() {
        const char character = Peek();
        ++_position;
        return character;
    }

    // Leaves the position on the character it returns, so callers still have to step over it.
    char PeekPastBlanks() {
        while (IsOneOf(Peek(), base::WHITE_SPACE)) ++_position;
        return Peek();
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        const std::string_view context = _text.substr(_position - std::min(_position, CONTEXT_BEFORE), CONTEXT_LENGTH);
        throw InvalidJsonFormatException("JSON error at '{0}' '{1}': {2}", _position, context, problem);
    }

    [[noreturn]] void FailOnColon() const { Fail("Read a ':' character, but there is no key before it."); }

    [[noreturn]] void FailOnStrayCharacter() const {
        Fail(fmt::format(
            "Read a '{0}' character, but because currently not parsing neither key, nor value, this is not allowed.",
            Peek()));
    }

    std::string_view _text;
    size_t _position = 0;
};

// Bare text needs both a type other than string and a valid literal: a number that a merge turned
// into `abc` comes out quoted, and a `5` that JSON had in quotes keeps them.
std::string TextOf(const PropertyTree::Property& property) {
    // A merge can put any text into what was a number; written bare, that would spoil the whole document.
    const bool isBare =
        JsonProperty::ObjectTypeOf(property) != JsonObjectType::String && JsonTools::LiteralTypeOf(property.Value());
    return isBare ? property.Value() : JsonTools::Quote(property.Value());
}

}  // namespace

Shared<PropertyTree> JsonParser::ParseJsonToPropertyTree(std::string_view text) {
    // Blank text is caught here, since the reader would fail on it as text that ends too early.
    return base::IsBlank(text) ? base::MakeShared<PropertyTree>() : Reader(text).ReadDocument();
}

std::string JsonParser::GetJsonFromPropertyTree(const PropertyTree& tree) {
    const bool isArray = tree.HasSequentialLayout();
    std::vector<std::string> entries;
    const auto add = [&](const std::string& key, const std::string& value) {
        entries.push_back(isArray ? value : JsonTools::Quote(key) + ':' + value);
    };
    for (const auto& [key, property] : tree.Properties()) add(key, TextOf(*property));
    for (const auto& [key, child] : tree.PropertyTrees()) add(key, GetJsonFromPropertyTree(*child));
    return (isArray ? '[' : '{') + base::Join(entries, ",") + (isArray ? ']' : '}');
}

}  // namespace Tessel
