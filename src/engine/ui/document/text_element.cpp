/*
 * Brings one text layout per element up to date for whichever box is at hand, when the element is
 * measured and again when it is painted, so that what is painted was laid out for the final area.
 */
#include "engine/ui/document/text_element.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/text/glyph_painter.h"

namespace engine {

void TextElement::Describe(base::TypeBuilder<TextElement>& type) {
    type.Name("Text")
        .Base<Element>()
        .Field("text", &TextElement::text)
        .Field("weight", &TextElement::weight)
        .Field("align", &TextElement::align);
}

// The result refers to the one cached layout, so the next call changes what it shows.
const TextLayout& TextElement::SetText(base::Vec2 box) const {
    const float size = style.fontSize;
    _layout.Update(text, {size, size / 2, weight, align, 1, true, true}, box);
    return _layout;
}

std::optional<base::Vec2> TextElement::MeasureContent(std::optional<float> width) const {
    return SetText({width.value_or(0), 0}).size();
}

void TextElement::PaintContent(Painter& painter, const base::Rect& area) const {
    const TextLayout& layout = SetText(area.size);
    PaintGlyphs(painter, layout.glyphs(), painter.Snap(AlignedIn(area, {}, align).position), style.color);
}

}  // namespace engine
