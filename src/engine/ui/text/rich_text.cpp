/*
 * Splits text at `<` and turns it into a flat list of characters, each carrying the style in force
 * when it was read. The parse functions feed a `Parser` with stretches of text and, for rich text,
 * the tags between them. Tags only change its state, apart from line breaks, which add a
 * character. Colours and sizes are stacks, bold and italic are depths, and the indent is a single
 * value.
 */
#include "engine/ui/text/rich_text.h"

#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "engine/ui/text/color_names.h"

namespace engine {
namespace {

using base::Color;

constexpr size_t MAX_TAG_LENGTH = 32;
constexpr float MAX_TAG_SIZE = 1000;
constexpr float PERCENT = 100;

class Parser {
public:
    void AddText(std::string_view text) {
        for (const char32_t code : base::DecodeUtf8(text)) {
            // Carriage returns go too, so a Windows line end leaves one line feed.
            if (code < U' ' && code != U'\n' && code != U'\t') continue;
            characters.push_back({code == U'\t' ? U' ' : code, Top(_colors), Top(_sizes), _boldDepth > 0,
                                  _italicDepth > 0, _indent, std::exchange(_goesToIndent, false)});
        }
    }

    /// `tag` is what stands between the brackets, in lower case. False when it is none that we know.
    bool AddTag(std::string_view tag) {
        if (const size_t equals = tag.find('='); equals != std::string_view::npos) {
            return Open(tag.substr(0, equals), base::Trim(tag.substr(equals + 1), "\" "));
        }
        if (tag == "br" || tag == "br/") {
            AddText("\n");
        } else if (tag == "b" || tag == "/b") {
            // Depths stop at 0, so a stray closing tag cannot cancel a later opening one.
            _boldDepth = std::max(0, _boldDepth + (tag == "b" ? 1 : -1));
        } else if (tag == "i" || tag == "/i") {
            _italicDepth = std::max(0, _italicDepth + (tag == "i" ? 1 : -1));
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "/size") {
            if (!_sizes.empty()) _sizes.pop_back();
        } else if (tag == "/indent") {
            SetIndent(0);
        } else {
            return false;
        }
        return true;
    }

    std::vector<StyledCharacter> characters;

private:
    template <class T>
    static std::optional<T> Top(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    // A known name with a bad value also ends in false, and `ParseRichText` then keeps the tag as
    // text.
    bool Open(std::string_view name, std::string_view value) {
        if (const auto color = name == "color" ? ReadColor(value) : std::nullopt) {
            _colors.push_back(*color);
            return true;
        }
        if (name == "indent") {
            const auto percent =
                value.ends_with('%') ? base::TryParse<float>(value.substr(0, value.size() - 1)) : std::nullopt;
            // Written as a negated range so that NaN fails too.
            if (!percent || !(*percent >= 0 && *percent <= PERCENT)) return false;
            SetIndent(*percent / PERCENT);
            return true;
        }
        const auto size = name == "size" ? base::TryParse<float>(value) : std::nullopt;
        if (!size || !(*size > 0 && *size <= MAX_TAG_SIZE)) return false;
        _sizes.push_back(*size);
        return true;
    }

    void SetIndent(float indent) {
        _indent = indent;
        _goesToIndent = true;
    }

    std::vector<Color> _colors;
    std::vector<float> _sizes;
    float _indent = 0;
    bool _goesToIndent = false;
    int _boldDepth = 0;
    int _italicDepth = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    Parser parser;
    for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<')) {
        parser.AddText(text.substr(0, open));
        text.remove_prefix(open + 1);
        // The bracket must close within this window, so a tag holds at most 31 characters.
        const size_t close = text.substr(0, MAX_TAG_LENGTH).find('>');
        if (close != std::string_view::npos && parser.AddTag(base::ToLower(text.substr(0, close)))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the bracket is used up, and the rest is searched again: in "1 < 2 <b>x" the
            // first bracket stays as text while `<b>` still works.
            parser.AddText("<");
        }
    }
    parser.AddText(text);
    return std::move(parser.characters);
}

// Brackets are text here, but `AddText` still drops control characters and turns tabs into spaces.
std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    Parser parser;
    parser.AddText(text);
    return std::move(parser.characters);
}

}  // namespace engine
