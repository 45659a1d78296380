#pragma once

#include <span>

#include "base/math/color.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

class Painter;

/// Draws text that a `TextLayout` has set, from the point that it was aligned to. A glyph's own colour takes the place
/// of `color`, with the alpha of `color`. `outline` is a fraction of the size, as for a label.
void PaintGlyphs(Painter& painter, std::span<const TextLayout::Glyph> glyphs, base::Vec2 origin, base::Color color,
                 float outline = 0, base::Color outlineColor = base::BLACK);

}  // namespace engine
