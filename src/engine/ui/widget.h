#pragma once

#include <optional>
#include <typeinfo>

#include "base/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_projection.h"

namespace engine {

class Painter;
struct WidgetContext;

/// Base of the components that a canvas lays out, draws and tests presses against. They are read afresh in every
/// frame, so writing to a public field is all that it takes to change one.
class Widget : public BuiltInComponent {
public:
    /// The object's rectangle in its own space. Without a `RectTransform` it has its parent's.
    base::Rect rect() const;

    /// The size that the content asks for, for a rectangle that fits itself to it.
    virtual std::optional<base::Vec2> MeasureContent() { return std::nullopt; }
    /// Places whatever this widget controls. Parents go before their children.
    virtual void Arrange() {}
    /// Changes what this object and its descendants inherit.
    virtual void Influence(WidgetContext& /*context*/) const {}
    /// Whether a press stops here. The point is in the object's space, and inside its rectangle.
    virtual bool Catches(base::Vec2 /*point*/) const { return false; }
    virtual bool isDrawn() const { return false; }
    virtual void Draw(Painter& /*painter*/) {}

    /// `projection.ToLocal` for this object. The inverse that it takes is kept for as long as neither the object nor
    /// the view moves, which for most widgets is from one frame to the next.
    std::optional<base::Vec2> PixelToLocal(const UiProjection& projection, base::Vec2 pixel) const;

private:
    struct PixelMapping {
        base::Mat4 localToWorld;
        base::Mat4 worldToClip;
        std::optional<glm::mat3> pictureToPlane;
    };
    mutable std::optional<PixelMapping> _pixelMapping;
};

/// The widget that `component` is, or null. Unlike a `dynamic_cast`, which compares type names when it fails, it costs
/// little for the many components that are not widgets, as the interface is walked in every frame.
Widget* AsWidget(Component* component);

/// `object.GetComponent<T>()` for a final kind of widget, by way of `AsWidget`.
template <std::derived_from<Widget> T>
    requires std::is_final_v<T>
T* WidgetOn(const SceneObject& object) {
    for (int index = 0; index < object.componentCount(); ++index) {
        Widget* widget = AsWidget(object.ComponentAt(index).get());
        if (widget && typeid(*widget) == typeid(T)) return static_cast<T*>(widget);
    }
    return nullptr;
}

/// Calls `visit` for each enabled widget on one object.
template <class Visit>
void ForEachWidget(const SceneObject& object, Visit&& visit) {
    for (int index = 0; index < object.componentCount(); ++index) {
        Widget* widget = AsWidget(object.ComponentAt(index).get());
        if (widget && widget->enabled()) visit(*widget);
    }
}

}  // namespace engine
