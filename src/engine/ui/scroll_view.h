#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A window on a larger child, which drags and the wheel move. It coasts, and springs back from beyond the ends.
/// Disabled, it still clips but leaves the content alone.
class ScrollView final : public Widget, public DragHandler {
public:
    static void Describe(base::TypeBuilder<ScrollView>& type);

    /// From 0, where the content's left or bottom end shows, to 1 at the other.
    base::Vec2 normalizedPosition() const;
    void setNormalizedPosition(base::Vec2 position);
    /// Scrolls until something within the content is in the middle, or as near as the ends allow.
    void CenterOn(const SceneObject& target);
    /// In canvas units a second.
    base::Vec2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    bool Catches(base::Vec2 /*point*/) const override { return true; }

    base::Ref<RectTransform> content;  ///< By default, the first child.
    bool horizontal = false;
    bool vertical = true;
    /// The part of its speed that coasting content has left after a second.
    float decelerationRate = 0.1f;
    float wheelStep = 160;  ///< Canvas units for one notch.

private:
    void OnCreate() override;
    void OnDeactivate() override;
    void LateTick() override;
    bool TakesDrag(base::Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& /*event*/) override { _isDragging = false; }
    bool OnWheel(base::Vec2 notches) override;

    base::Vec2 axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// The anchored positions of the content that leave no gap in the view.
    base::Rect Range() const;
    /// Goes to the nearest position in range, along the axes that scroll, and stops there.
    void JumpTo(base::Vec2 position);

    base::Vec2 _velocity;
    base::Vec2 _grip;  ///< From the pointer to the content's position, during a drag.
    bool _isDragging = false;
};

}  // namespace engine
