/*
 * Loads one weight of a typeface through SDL_ttf from a memory-mapped file, and both measures and
 * draws with a single face. Measures are taken unhinted at a large size, divided by that size and
 * kept in maps. Drawing switches the same face to hinted type at the wanted size and returns a
 * cropped picture. Both paths set the face through `SetTo` before they use it, as the other may
 * have left it different.
 */
#include "engine/ui/text/font.h"

#include <algorithm>
#include <array>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/error.h"
#include "base/text/strings.h"
#include "engine/ui/ui_system.h"

namespace engine {

using base::Vec2i;

namespace {

constexpr int MEASURING_SIZE = 1000;
// Indexed by `FontWeight`, so the order must match the enum: `Heavy`, its fourth value, picks
// "ExtraBold".
constexpr std::array WEIGHT_NAMES{"Regular", "Medium", "Bold", "ExtraBold", "Black"};

/// Cuts a line's picture down to its ink and a margin of one pixel. `pen` is where the baseline begins in it.
Font::Bitmap Crop(const Image& line, Vec2i pen) {
    Vec2i min = line.size();
    Vec2i max(-1);
    for (int y = 0; y < line.size().y; ++y) {
        for (int x = 0; x < line.size().x; ++x) {
            if (line.at(x, y).a == 0) continue;
            min = glm::min(min, Vec2i(x, y));
            max = glm::max(max, Vec2i(x, y));
        }
    }
    if (max.x < 0) return {Image({1, 1})};

    Image ink(max - min + 3, Pixel::From(base::WHITE.WithAlpha(0)));
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) ink.at(x - min.x + 1, y - min.y + 1).a = line.at(x, y).a;
    }
    // Rows count downwards but the corner's y upwards. With ink in columns 3 to 7 and rows 2 to 9
    // and the pen at (1, 8), the picture is 7 by 10 and its corner (1, -3).
    return {std::move(ink), {min.x - 1 - pen.x, pen.y - max.y - 2}};
}

}  // namespace

/// Read where FreeType asks, a mapping spares each glyph that is drawn its own calls to seek and read the file.
class Font::File {
public:
    explicit File(const std::string& path) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0) {
            _size = static_cast<size_t>(status.st_size);
            void* mapped = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0);
            _data = mapped == MAP_FAILED ? nullptr : mapped;
        }
        if (descriptor >= 0) close(descriptor);
        // A failed open, an empty file and a failed mapping all end here, with nothing mapped that
        // would need a destructor.
        if (!_data) throw base::Error("Cannot open the font {}; it comes with the package fonts-mplus", path);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { munmap(_data, _size); }

    const void* data() const { return _data; }
    int size() const { return static_cast<int>(_size); }

private:
    void* _data = nullptr;
    size_t _size = 0;
};

// `_file` is declared before `_face`, so it is mapped when `Open` reads it, and unmapped only
// after the face is closed.
Font::Font(FontWeight weight)
    : _file(std::make_unique<const File>(
          fmt::format("{}/Mplus2-{}.otf", YUMORA_FONT_DIR, WEIGHT_NAMES.at(static_cast<size_t>(weight))))),
      _face(Open()) {
    SetTo({.pixelSize = MEASURING_SIZE});
}

Font& Font::Of(FontWeight weight) { return UiSystem::current().font(weight); }

Font::~Font() = default;

Font::Face Font::Open() const {
    // The library counts its users, so each face keeps it alive by itself.
    if (TTF_Init() != 0) throw base::Error("Cannot start the font library: {}", TTF_GetError());
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(_file->data(), _file->size()), 1, MEASURING_SIZE));
    if (!face) {
        // An empty `Face` never calls `Close`, so the start above is undone here.
        TTF_Quit();
        throw base::Error("Cannot read the font: {}", TTF_GetError());
    }
    return face;
}

TTF_Font* Font::SetToMeasure() { return SetTo({.pixelSize = MEASURING_SIZE}); }

TTF_Font* Font::SetToDraw(int pixelSize, int outlinePixels) {
    return SetTo({.pixelSize = pixelSize, .isHinted = true, .outlinePixels = outlinePixels});
}

TTF_Font* Font::SetTo(Setting setting) {
    TTF_Font* face = _face.get();
    // Each of these empties the face's cache of glyphs.
    if (setting.isHinted != _setting.isHinted || _setting.pixelSize == 0) {
        // A size of 0 marks a face not yet set, whose hinting must be set even if it equals the
        // default.
        TTF_SetFontHinting(face, setting.isHinted ? TTF_HINTING_LIGHT : TTF_HINTING_NONE);
    }
    if (setting.outlinePixels != _setting.outlinePixels) TTF_SetFontOutline(face, setting.outlinePixels);
    if (setting.pixelSize != _setting.pixelSize) TTF_SetFontSize(face, setting.pixelSize);
    _setting = setting;
    return face;
}

void Font::Close::operator()(TTF_Font* face) const {
    TTF_CloseFont(face);
    TTF_Quit();
}

// A failed lookup leaves 0, which is kept as well. An advance of 560 at the measuring size becomes
// 0.56, or 22.4 at size 40.
float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    int advance = 0;
    if (isNew && TTF_GlyphMetrics32(SetToMeasure(), character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    const auto [entry, isNew] = _kernings.try_emplace({first, second});
    if (isNew) {
        // The typeface's kerning shows only in shaped text: it is what the pair lacks against its two halves.
        const std::u32string pair{first, second};
        // The advances cancel out. If H is 700 wide, A and V 600 each, and only AV kerns, by -50,
        // this is 2550 - 2000 - 2000 + 1400 = -50, kept as -0.05.
        entry->second = WidthInContext(pair) - WidthInContext(pair.substr(0, 1)) - WidthInContext(pair.substr(1)) +
                        WidthInContext(U"");
    }
    return entry->second;
}

float Font::WidthInContext(std::u32string_view text) {
    // Between two upright letters, overhanging ink does not count.
    int width = 0;
    TTF_SizeUTF8(SetToMeasure(), ("H" + base::EncodeUtf8(text) + "H").c_str(), &width, nullptr);
    return static_cast<float>(width) / MEASURING_SIZE;
}

Font::Bitmap Font::Rasterise(char32_t character, int pixelSize, int outlinePixels) {
    TTF_Font* face = SetToDraw(pixelSize, 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // Taken from the plain glyph, then moved by the outline's width on both axes: a left edge at
    // -3, an ascent of 40, a top of 35 and an outline of 2 give (5, 42).
    const Vec2i pen = Vec2i(std::max(0, -left), std::max(TTF_FontAscent(face), top)) + outlinePixels;

    SetToDraw(pixelSize, outlinePixels);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    // A glyph without width has no surface.
    return Crop(line ? Image::FromSurface(*line) : Image(), pen);
}

}  // namespace engine
