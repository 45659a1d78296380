/*
 * Swaps the place, size and margin of the rectangle beside it when the orientation changes. What
 * the rectangle holds at creation is kept as its portrait state, so other code has to set that up
 * beforehand.
 */
#include "engine/ui/landscape_rect.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"

namespace engine {

void LandscapeRect::Describe(base::TypeBuilder<LandscapeRect>& type) {
    type.Field("at", &LandscapeRect::at).Field("size", &LandscapeRect::size).Field("margin", &LandscapeRect::margin);
}

void LandscapeRect::OnCreate() {
    const auto rect = GetComponent<RectTransform>();
    if (!rect) throw base::Error("A landscape rectangle needs a rect beside it");
    _portraitAt = rect->anchoredPosition();
    _portraitSize = rect->size();
    _portraitMargin = rect->margin();
    Screen::onResized.Add(this, &LandscapeRect::Apply);
}

void LandscapeRect::Apply() {
    const bool isLandscape = Screen::orientation() == ScreenOrientation::Landscape;
    // The flag starts as false, so a start in portrait writes nothing, and a resize within one
    // orientation leaves later changes to the rectangle alone.
    if (isLandscape == _isLandscape) return;
    _isLandscape = isLandscape;
    const auto rect = GetComponent<RectTransform>();
    rect->setAnchoredPosition(isLandscape && at ? *at : _portraitAt);
    rect->setSize(isLandscape && size ? *size : _portraitSize);
    rect->setMargin(isLandscape && margin ? *margin : _portraitMargin);
}

}  // namespace engine
