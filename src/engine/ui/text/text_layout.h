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

    /// Sets the text anew unless nothing has changed. A side of `box` that is 0 does not limit it.
    void Update(std::string_view text, const TextStyle& style, base::Vec2 box);

    /// Without the blanks.
    std::span<const Glyph> glyphs() const { return _glyphs; }
    std::span<const StyledCharacter> characters() const { return _characters; }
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

    std::string _text;
    TextStyle _style;
    base::Vec2 _box;

    std::vector<StyledCharacter> _characters;
    std::vector<Measure> _measures;
    std::vector<Glyph> _glyphs;
    base::Vec2 _size;
    int _lineCount = 0;
    float _shrinkage = 1;
};

}  // namespace engine
