#pragma once

#include "engine/ui/placement.h"
#include "engine/ui/widget.h"

namespace engine {

/// Places a UI object within its parent's rectangle; data calls it `rect`. The object's origin is the pivot. Moving
/// the object changes the anchored position and the other way round, so either can be tweened.
class RectTransform final : public Widget {
public:
    static void Describe(base::TypeBuilder<RectTransform>& type);

    /// The axes along which the size follows the label or layout on the same object.
    enum class Fit { None, Width, Height, Both };

    /// An object's rectangle in its own space: its own, else that of the nearest ancestor with one, else empty.
    static base::Rect RectOf(const SceneObject& object);

    /// Where the pivot is, from the anchor. `at` in data.
    base::Vec2 anchoredPosition() const;
    void setAnchoredPosition(base::Vec2 position);
    /// The size that it has now, also where it stretches.
    base::Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// Has no effect along an axis that stretches.
    void setSize(base::Vec2 size);
    const Anchor& anchor() const { return _anchor; }
    void setAnchor(const Anchor& anchor);
    base::Vec2 pivot() const { return _pivot.ToVec2(); }
    void setPivot(base::Vec2 pivot);
    /// The distance from the anchors, along the axes that stretch.
    const Insets& margin() const { return _margin; }
    void setMargin(const Insets& margin);

    /// The box around the rectangle in the world, which on a screen canvas is in pixels.
    base::Rect worldRect() const;

    /// Lays out `object` and what is below it.
    static void LayOut(SceneObject& object, Inactive inactive);
    /// Lays out this object and everything below it now, instead of at the end of the frame.
    void RebuildLayout();
    bool Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }
    /// Takes the size of the content along the axes that `fit` names.
    void FitToContent();
    /// Anchors it to its parent's centre and makes it cover `area` of the parent's space.
    void Cover(const base::Rect& area);
    /// Brings the object's position and the anchored position to agree.
    void Place();

    Fit fit = Fit::None;
    /// Keeps a stretched rectangle from growing too wide in a wide window.
    float maxWidth = base::UNLIMITED;

private:
    void OnActivate() override { Place(); }
    void OnFieldsChanged() override { Place(); }

    /// The part of the parent's space between the anchors, less the margins.
    base::Rect AnchoredArea() const;
    base::Vec2 Origin() const;
    bool Stretches(int axis) const { return _anchor.min[axis] != _anchor.max[axis]; }
    bool wasMoved() const;

    Anchor _anchor;
    base::Vec2 _at;
    base::Vec2 _size;
    Alignment _pivot;
    Insets _margin;
    base::Vec2 _placedAt;  ///< The position last given to the object. Any other means that it was moved since.
};

}  // namespace engine
