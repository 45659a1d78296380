#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text_style.h"

namespace engine {

/// Text set into lines. Positions are relative to the point of the box that the text is aligned to.
class TextLayout {
public:
    struct Glyph {
        StyledCharacter character;
        FontWeight weight = FontWeight::Heavy;
        float size = 0;
        base::Vec2 pen;  ///< On the baseline.
    };

    /// A place between two characters, where a caret can stand.
    struct CaretStop {
        base::Vec2 pen;  ///< On the baseline.
        float size = 0;  ///< Of the line's tallest type.
    };

    /// Sets the text anew unless nothing has changed. A side of `box` that is 0 does not limit it.
    void Update(std::string_view text, const TextStyle& style, base::Vec2 box);

    /// Without the blanks.
    std::span<const Glyph> glyphs() const { return _glyphs; }
    std::span<const StyledCharacter> characters() const { return _characters; }
    /// One before each character, and one after the last.
    std::span<const CaretStop> caretStops() const { return _caretStops; }
    base::Vec2 size() const { return _size; }
    int lineCount() const { return _lineCount; }
    /// The part of their size that the characters have kept.
    float shrinkage() const { return _shrinkage; }

private:
    /// A character at its full size.
    struct Measure {
        FontWeight weight = FontWeight::Heavy;
        float size = 0;
        float kerning = 0;  ///< Against the one before.
        float advance = 0;
    };

    void MeasureCharacters();
    void ShrinkToFit();
    /// Sets all lines. False when they overflow the box, or a word had to be split.
    bool Set(float shrinkage);
    /// Where the line that starts at `begin` ends.
    size_t FindLineEnd(size_t begin, bool& splitsWord) const;
    void SetLine(size_t begin, size_t end);
    /// Where a line that begins with this character starts; a box without width has no indents.
    float IndentOf(size_t index) const;
    /// A place for the caret where a line would start that has no characters: in empty text, or after a last break.
    void SetEmptyLine();

    std::string _text;
    TextStyle _style;
    base::Vec2 _box;

    std::vector<StyledCharacter> _characters;
    std::vector<Measure> _measures;
    std::vector<Glyph> _glyphs;
    std::vector<CaretStop> _caretStops;
    base::Vec2 _size;
    int _lineCount = 0;
    float _shrinkage = 1;
};

}  // namespace engine
