#include "engine/ui/text/glyph_painter.h"

#include "engine/ui/drawing/painter.h"

namespace engine {

using base::Color;
using base::Vec2;

namespace {

constexpr float ITALIC_SLANT = 0.2f;
// Beyond these, a glyph's picture is stretched.
constexpr int MIN_GLYPH_PIXELS = 4;
constexpr int MAX_GLYPH_PIXELS = 400;
constexpr float MAX_OUTLINE = 0.5f;

void PaintGlyph(Painter& painter, const TextLayout::Glyph& glyph, Vec2 origin, float outline, Color color) {
    const float scale = painter.rasterScale();
    const int wanted = base::RoundToInt(glyph.size * scale);
    const int pixels = std::clamp(wanted, MIN_GLYPH_PIXELS, MAX_GLYPH_PIXELS);
    const int outlinePixels =
        outline > 0 ? std::max(1, base::RoundToInt(std::min(outline, MAX_OUTLINE) * static_cast<float>(pixels))) : 0;
    const Atlas::Glyph& picture = painter.atlas().GlyphOf(glyph.character.code, glyph.weight, pixels, outlinePixels);

    // One pixel of the picture is one of the screen, and pens lie on whole pixels: that keeps small type sharp.
    const float unitsPerPixel = pixels == wanted ? 1 / scale : glyph.size / static_cast<float>(pixels);
    const Vec2 pen = origin + glm::round(glyph.pen / unitsPerPixel) * unitsPerPixel;
    const auto corner = [&](Vec2 at) {
        Vec2 point = (picture.box.position + picture.box.size * at) * unitsPerPixel;
        if (glyph.character.isItalic) point.x += (point.y - glyph.size / 3) * ITALIC_SLANT;
        return Painter::Corner{pen + point, picture.patch.At(at), color};
    };
    const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    painter.DrawPolygon(*picture.patch.texture, corners);
}

}  // namespace

void PaintGlyphs(Painter& painter, std::span<const TextLayout::Glyph> glyphs, Vec2 origin, Color color, float outline,
                 Color outlineColor) {
    // All outlines go first, so that none covers the letter before it.
    if (outline > 0) {
        const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a);
        for (const TextLayout::Glyph& glyph : glyphs) PaintGlyph(painter, glyph, origin, outline, ink);
    }
    for (const TextLayout::Glyph& glyph : glyphs) {
        const std::optional<Color>& own = glyph.character.color;
        PaintGlyph(painter, glyph, origin, 0, own ? own->WithAlpha(own->a * color.a) : color);
    }
}

}  // namespace engine
