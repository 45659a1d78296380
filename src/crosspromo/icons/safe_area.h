#pragma once

#include "base/math/geometry.h"
#include "engine/ui/document/element.h"

namespace Tessel::CrossPromo::InteractiveIconsUI {

/// An element of a layout document that fills its parent, less what the screen's notches and bars cover, and lets
/// presses through. Layout files call it `SafeArea`.
class SafeArea final : public engine::Element {
public:
    static void Describe(base::TypeBuilder<SafeArea>& type);

    SafeArea();

    /// Sets the margins that keep the element inside `safeArea`: screen pixels from the bottom left of a screen of
    /// `screenSize`. Leaves them when the document cannot convert screen points.
    void Fit(const base::Rect& safeArea, base::Vec2 screenSize);

private:
    void OnGeometryChanged();
};

}  // namespace Tessel::CrossPromo::InteractiveIconsUI
