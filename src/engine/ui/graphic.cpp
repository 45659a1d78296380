#include "engine/ui/graphic.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/drawing/painter.h"

namespace engine {

void Graphic::Describe(base::TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("blocksPointer", &Graphic::blocksPointer);
}

void Graphic::Draw(Painter& painter) {
    const auto shadow = GetComponent<Shadow>();
    if (shadow && shadow->enabled()) {
        painter.effect = {tint, shadow->color, shadow->offset * (1 - shadow->sunk)};
        // Where the graphic is wholly opaque, it hides its shadow: that part need not be filled.
        const Painter::Hole hidden(painter, (tint * color).a >= 1 ? SolidArea() : std::nullopt);
        Paint(painter);
    }
    painter.effect = {tint};
    Paint(painter);
}

void Shadow::Describe(base::TypeBuilder<Shadow>& type) {
    type.Field("color", &Shadow::color).Field("offset", &Shadow::offset);
}

}  // namespace engine
