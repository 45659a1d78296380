/*
 * Draws a texture, or a part of it, over the widget's rectangle in the widget's colour, and a
 * plain box while there is no texture.
 */
#include "engine/ui/raw_image.h"

#include "base/reflection/type_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/painter.h"

namespace engine {

void RawImage::Describe(base::TypeBuilder<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect)
        .Field("preserveAspect", &RawImage::preserveAspect);
}

void RawImage::Paint(Painter& painter) {
    if (!texture) return painter.DrawBox(rect(), painter.atlas().White(), color);
    // The shown part sets the proportions: the left half of a 200 by 100 texture is fitted as a
    // square.
    const base::Rect area = preserveAspect ? FittedIn(rect(), base::Vec2(texture->size()) * uvRect.size) : rect();
    painter.DrawBox(area, Patch::Whole(*texture).Part(uvRect.min(), uvRect.max()), color);
}

}  // namespace engine
