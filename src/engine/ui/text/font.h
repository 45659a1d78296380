#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/image.h"
#include "engine/ui/text_style.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// One weight of the game's typeface. Its measures are fractions of the type's size and know nothing of pixels, so
/// lines break alike in every window.
class Font {
public:
    /// White, with the glyph in its alpha and a clear margin.
    struct Bitmap {
        Image image;
        base::Vec2i corner;  ///< The bottom left, from the pen.
    };

    /// Throws when the typeface is not installed.
    explicit Font(FontWeight weight);
    ~Font();

    /// Opened at its first use, and kept while the engine runs.
    static Font& Of(FontWeight weight);

    float Advance(char32_t character);
    /// What to add to the advance of `first` when `second` follows.
    float Kerning(char32_t first, char32_t second);
    /// With an outline, the bitmap holds a stroke along the glyph's edge that reaches this far to either side.
    Bitmap Rasterise(char32_t character, int pixelSize, int outlinePixels);

private:
    struct Close {
        void operator()(_TTF_Font* face) const;
    };
    using Face = std::unique_ptr<_TTF_Font, Close>;

    /// The typeface's file, mapped into memory.
    class File;

    /// What the face is set to: measuring or drawing at a size takes it there first.
    struct Setting {
        int pixelSize = 0;
        bool isHinted = false;
        int outlinePixels = 0;
    };

    Face Open() const;
    /// Unhinted, at the size at which measures are taken.
    _TTF_Font* SetToMeasure();
    _TTF_Font* SetToDraw(int pixelSize, int outlinePixels);
    _TTF_Font* SetTo(Setting setting);
    float WidthInContext(std::u32string_view text);

    /// The face reads its glyphs from it.
    std::unique_ptr<const File> _file;
    /// One face measures and draws: each holds half a megabyte of the typeface's tables, and the two take turns seldom,
    /// as measures are kept and each glyph is drawn once for each size.
    Face _face;
    Setting _setting;
    std::unordered_map<char32_t, float> _advances;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

}  // namespace engine
