#pragma once

#include <string>

#include "engine/ui/document/element.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// Text in a document, in the style's `color` and `fontSize`. It breaks lines at its width, and shrinks to fit its
/// rectangle. Data calls it `Text`.
class TextElement : public Element {
public:
    static void Describe(base::TypeBuilder<TextElement>& type);

    std::string text;
    FontWeight weight = FontWeight::Heavy;
    Alignment align;

    std::optional<base::Vec2> MeasureContent(std::optional<float> width) const override;
    void PaintContent(Painter& painter, const base::Rect& area) const override;

private:
    const TextLayout& SetText(base::Vec2 box) const;

    mutable TextLayout _layout;
};

}  // namespace engine
