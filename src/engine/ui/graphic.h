#pragma once

#include <optional>

#include "base/math/color.h"
#include "base/math/geometry.h"
#include "engine/ui/widget.h"

namespace engine {

/// A widget that can be seen.
class Graphic : public Widget {
public:
    static void Describe(base::TypeBuilder<Graphic>& type);

    bool Catches(base::Vec2 /*point*/) const override { return blocksPointer; }
    bool isDrawn() const final { return color.a > 0; }
    void Draw(Painter& painter) final;

    base::Color color;
    /// Whether presses stop here, also when it is transparent. On for pictures, off for labels and particles.
    bool blocksPointer = true;
    /// Multiplies everything that is drawn. It belongs to the button that targets this graphic.
    base::Color tint;

    /// A part of the object's space that `Paint` covers with pixels as opaque as `color`, if there is one.
    virtual std::optional<base::Rect> SolidArea() const { return std::nullopt; }

protected:
    /// Draws in the object's space; once more beforehand when there is a shadow.
    virtual void Paint(Painter& painter) = 0;
};

/// Draws the graphic on the same object a second time, behind it and in one colour. Under a button it is the depth
/// that a press takes away.
class Shadow final : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<Shadow>& type);

    base::Color color{0, 0, 0, 0.5f};
    base::Vec2 offset{0, -6};
    /// The part of `offset` that a pressed button has sunk by.
    float sunk = 0;
};

}  // namespace engine
