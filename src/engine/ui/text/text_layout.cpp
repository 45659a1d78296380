/*
 * Breaks styled text into lines and places each visible character, shrinking the type in steps
 * until it fits the box or reaches its least size. `Update` parses the text and measures it once
 * at full size; each attempt then runs `Set` with another shrinkage, which rebuilds glyphs, caret
 * stops and size from those measures. Y grows upwards: lines are laid downwards from 0 and moved
 * up together at the end. `_measures` runs parallel to `_characters`, so the two must be filled
 * together.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/font.h"

namespace engine {
namespace {

// As fractions of the size. The typeface's own lines are much looser; these put capitals in the middle.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float ASCENT = 0.965f;
/// Text may lose the empty space above and below its lines before it counts as too high.
constexpr float LEADING = LINE_HEIGHT - 1;

/// Shrinking goes in steps of this part of the size, so that similar labels share their glyphs.
constexpr float SHRINK_STEP = 0.05f;
// Lets rounding pass, so that text as wide as its box does not wrap or shrink.
constexpr float WIDTH_TOLERANCE = 1.0001f;
/// From here on come the scripts that break lines between any two characters.
constexpr char32_t FIRST_IDEOGRAPH = 0x2e80;

bool CanBreakBetween(char32_t before, char32_t after) {
    return before == U' ' || before == U'-' || before >= FIRST_IDEOGRAPH || after >= FIRST_IDEOGRAPH;
}

// Regular and Medium become Heavy, Bold and Heavy become Black, and Black stays.
FontWeight Bolder(FontWeight weight) { return weight < FontWeight::Bold ? FontWeight::Heavy : FontWeight::Black; }

}  // namespace

void TextLayout::Update(std::string_view text, const TextStyle& style, base::Vec2 box) {
    if (text == _text && style == _style && box == _box) return;
    _style = style;
    _box = box;
    _characters = style.richText ? ParseRichText(text) : ParsePlainText(text);
    MeasureCharacters();
    ShrinkToFit();
    _text = text;
}

void TextLayout::MeasureCharacters() {
    _measures.clear();
    char32_t previous = U'\n';
    for (const StyledCharacter& character : _characters) {
        Measure measure{character.isBold ? Bolder(_style.weight) : _style.weight, character.size.value_or(_style.size)};
        if (character.code != U'\n') {
            Font& font = Font::Of(measure.weight);
            measure.advance = font.Advance(character.code) * measure.size;
            if (previous > U' ' && !character.isBlank()) {
                measure.kerning = font.Kerning(previous, character.code) * measure.size;
            }
        }
        // Line breaks get an entry as well; its size gives a blank line its height.
        _measures.push_back(measure);
        previous = character.code;
    }
}

void TextLayout::ShrinkToFit() {
    // With size 40 and a least size of 29, the attempts are 1, 0.95 and so on to 0.75, then 0.725,
    // which stays even if it overflows. The lower clamp keeps a `minSize` of 0 from shrinking type
    // to nothing.
    const float least = base::Clamp(_style.minSize / _style.size, SHRINK_STEP, 1);
    for (int step = 0;; ++step) {
        const float shrinkage = 1 - SHRINK_STEP * static_cast<float>(step);
        if (Set(shrinkage > least ? shrinkage : least) || !(shrinkage > least)) return;
    }
}

bool TextLayout::Set(float shrinkage) {
    _shrinkage = shrinkage;
    _glyphs.clear();
    _caretStops.clear();
    _size = {};
    _lineCount = 0;

    bool splitsWord = false;
    for (size_t begin = 0; begin < _characters.size();) {
        const size_t end = FindLineEnd(begin, splitsWord);
        SetLine(begin, end);
        begin = end;
    }
    if (_characters.empty() || _characters.back().code == U'\n') SetEmptyLine();
    // Needs the full height, so it waits for the last line: a height of 96 moves up by 48 when
    // `align.y` is 0.5 and stays when it is 1.
    for (Glyph& glyph : _glyphs) glyph.pen.y += _size.y * (1 - _style.align.y);
    for (CaretStop& stop : _caretStops) stop.pen.y += _size.y * (1 - _style.align.y);

    const bool isTooWide = _box.x > 0 && _size.x > _box.x * WIDTH_TOLERANCE;
    // One line at size 40 is 48 high but passes in a box of 40, as 8 of it is leading.
    const bool isTooHigh = _box.y > 0 && _size.y - LEADING * _style.size * shrinkage > _box.y * WIDTH_TOLERANCE;
    return !splitsWord && !isTooWide && !isTooHigh;
}

size_t TextLayout::FindLineEnd(size_t begin, bool& splitsWord) const {
    const float limit = _style.wrap && _box.x > 0 ? _box.x * WIDTH_TOLERANCE : base::UNLIMITED;
    size_t lastBreak = begin;
    float width = IndentOf(begin);
    for (size_t index = begin; index < _characters.size(); ++index) {
        const StyledCharacter& character = _characters[index];
        if (character.code == U'\n') return index + 1;
        if (index > begin && character.goesToIndent) {
            width = IndentOf(index) + _measures[index].advance * _shrinkage;
        } else {
            width += (_measures[index].advance + (index > begin ? _measures[index].kerning : 0)) * _shrinkage;
        }
        // Blanks may hang over the edge, and a line takes at least one character.
        if (index == begin || character.isBlank()) continue;
        // Noted before the width is tested, so the character that overflows can itself start the
        // next line. At 10 a character and a limit of 45, "ab cd" overflows at d and breaks before
        // c.
        if (CanBreakBetween(_characters[index - 1].code, character.code)) lastBreak = index;
        if (width <= limit) continue;
        if (lastBreak > begin) return lastBreak;
        splitsWord = true;
        return index;
    }
    return _characters.size();
}

void TextLayout::SetLine(size_t begin, size_t end) {
    const size_t firstGlyph = _glyphs.size();
    const size_t firstStop = _caretStops.size();
    float pen = IndentOf(begin);
    float width = 0;
    float tallest = 0;
    for (size_t index = begin; index < end; ++index) {
        const Measure& measure = _measures[index];
        if (index > begin && _characters[index].goesToIndent) {
            pen = IndentOf(index);
        } else if (index > begin) {
            pen += measure.kerning * _shrinkage;
        }
        _caretStops.push_back({{pen, 0}});
        if (!_characters[index].isBlank()) {
            _glyphs.push_back({_characters[index], measure.weight, measure.size * _shrinkage, {pen, 0}});
            // Only visible characters widen the line, so trailing blanks do not shift centred or
            // right-aligned text.
            width = pen + measure.advance * _shrinkage;
            tallest = std::max(tallest, measure.size * _shrinkage);
        }
        pen += measure.advance * _shrinkage;
    }
    if (tallest == 0) tallest = _measures[begin].size * _shrinkage;
    // The end of the text is a place too, unless a line break leaves it to the next line.
    if (end == _characters.size() && _characters.back().code != U'\n') _caretStops.push_back({{pen, 0}});

    // The first line gets no extra spacing. At size 40 and a spacing of 1.5, the second line adds
    // 24 before its own 48, so its baseline lies at -(48 + 24 + 38.6) = -110.6.
    if (_lineCount++ > 0) _size.y += tallest * LINE_HEIGHT * (_style.lineSpacing - 1);
    const base::Vec2 start(-width * _style.align.x, -_size.y - tallest * ASCENT);
    for (Glyph& glyph : std::span(_glyphs).subspan(firstGlyph)) glyph.pen += start;
    for (CaretStop& stop : std::span(_caretStops).subspan(firstStop)) stop = {stop.pen + start, tallest};
    _size = {std::max(_size.x, width), _size.y + tallest * LINE_HEIGHT};
}

float TextLayout::IndentOf(size_t index) const { return _characters[index].indent * _box.x; }

// Adds a caret stop but no height and no line to the count. After a last break, its size is that
// of the break.
void TextLayout::SetEmptyLine() {
    const float size = (_measures.empty() ? _style.size : _measures.back().size) * _shrinkage;
    const float spacing = _lineCount > 0 ? size * LINE_HEIGHT * (_style.lineSpacing - 1) : 0;
    _caretStops.push_back({{0, -_size.y - spacing - size * ASCENT}, size});
}

}  // namespace engine
