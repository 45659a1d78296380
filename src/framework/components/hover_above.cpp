/*
 * Records an offset and a rotation once, then reapplies them in the late tick.
 */
#include "framework/components/hover_above.h"

#include "base/reflection/type_builder.h"

namespace QAL {

void HoverAbove::Describe(base::TypeBuilder<HoverAbove>& type) {
    type.Field("hoverTransform", &HoverAbove::hoverTransform).Field("keepOrientation", &HoverAbove::keepOrientation);
}

void HoverAbove::OnFirstFrame() {
    // An object at height 5 over a target at height 3 keeps an offset of 2.
    positionOffset = object().position() - hoverTransform->position();
    orientation = object().rotation();
}

void HoverAbove::LateTick() {
    // The target's rotation does not turn the offset.
    if (hoverTransform) object().setPosition(hoverTransform->position() + positionOffset);
    if (keepOrientation) object().setRotation(orientation);
}

}  // namespace QAL
