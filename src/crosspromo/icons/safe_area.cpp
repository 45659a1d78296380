/*
 * Turns the screen's safe rectangle into margins of a layout element, again at each change of its
 * geometry. The margins come from the screen alone, not from the element's own size, so a repeat
 * caused by the new margins gives the same values.
 */
#include "crosspromo/icons/safe_area.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/document/ui_document.h"
#include "engine/window/screen.h"

namespace Tessel::CrossPromo::InteractiveIconsUI {

void SafeArea::Describe(base::TypeBuilder<SafeArea>& type) { type.Base<engine::Element>(); }

SafeArea::SafeArea() {
    style.flexGrow = 1;
    style.flexShrink = 1;
    style.pickingMode = engine::PickingMode::Ignore;
    onGeometryChanged.Add(this, &SafeArea::OnGeometryChanged);
}

void SafeArea::OnGeometryChanged() { Fit(engine::Screen::safeArea(), base::Vec2(engine::Screen::size())); }

void SafeArea::Fit(const base::Rect& safeArea, base::Vec2 screenSize) {
    style.pickingMode = engine::PickingMode::Ignore;
    const auto owner = document();
    if (!owner) return;
    const float left = safeArea.min().x;
    // Screen y runs upward, so the top inset is what lies above the rectangle: with a height of
    // 2000 and a safe area from y 60 to 1900, top is 100 and bottom 60.
    const float top = screenSize.y - safeArea.max().y;
    const float right = screenSize.x - safeArea.max().x;
    const float bottom = safeArea.min().y;
    // Each pair as a point measured from the top left, which the panel measures from its own top left.
    const auto topLeft = owner->ScreenToPanel({left, screenSize.y - top});
    const auto bottomRight = owner->ScreenToPanel({right, screenSize.y - bottom});
    if (!topLeft || !bottomRight) return;
    style.margin.left = topLeft->x;
    style.margin.top = topLeft->y;
    style.margin.right = bottomRight->x;
    style.margin.bottom = bottomRight->y;
}

}  // namespace Tessel::CrossPromo::InteractiveIconsUI
