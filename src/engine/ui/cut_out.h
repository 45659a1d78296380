#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// The shape of a hole in a `CutOutMask`: this object's rectangle, or that of the element which it follows.
class CutOut final : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<CutOut>& type);

    /// The hole's box in the space of another object. The padding gives way where it would reach out of `within`, so
    /// that a target at the edge of the screen is lit whole.
    base::Rect BoxIn(const SceneObject& space, const base::Rect& within) const;

    base::Ref<SceneObject> follow;
    float padding = 0;  ///< Widens the hole on every side.
    float radius = 48;  ///< Of the corners.
};

/// A spotlight: covers its rectangle with its colour and catches every press, except within the hole.
class CutOutMask final : public Graphic {
public:
    static void Describe(base::TypeBuilder<CutOutMask>& type);

    CutOutMask() { color = {0, 0, 0, 0.7f}; }

    bool Catches(base::Vec2 point) const override;

    /// There is no hole while this is absent or inactive.
    base::Ref<CutOut> target;
    float softness = 14;  ///< The width of the hole's blurred edge.

private:
    void Paint(Painter& painter) override;
    bool hasHole() const { return target && target->isActiveAndEnabled(); }
};

}  // namespace engine
