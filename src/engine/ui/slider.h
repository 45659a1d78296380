#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A value in a range, shown by a fill and a handle. One that is not interactable is a progress bar.
class Slider final : public Widget, public PointerHandler, public DragHandler {
public:
    static void Describe(base::TypeBuilder<Slider>& type);

    /// The way in which the value grows.
    enum class Direction { Right, Left, Up, Down };

    float value() const;
    /// Holds the value in the range (NaN gives the minimum), and raises `onValueChanged` if that changes it.
    void setValue(float value);
    /// The value from 0 to 1.
    float normalizedValue() const { return base::InverseLerp(minValue, maxValue, value()); }

    void Arrange() override;
    bool Catches(base::Vec2 /*point*/) const override { return interactable; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Direction direction = Direction::Right;
    /// Stretched over the value's part of its parent; if it has an image with a fill, that is filled instead.
    base::Ref<RectTransform> fill;
    /// Anchored at the value's place in its parent.
    base::Ref<RectTransform> handle;
    WiredEvent<float> onValueChanged;

private:
    bool TakesPresses() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
    bool TakesDrag(base::Vec2 way) const override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

    int axis() const { return direction == Direction::Right || direction == Direction::Left ? 0 : 1; }
    bool isReversed() const { return direction == Direction::Left || direction == Direction::Down; }
    bool IsInteractable() const;
    float Constrain(float value) const;
    void MoveTo(base::Vec2 screenPoint);

    float _value = 0;
};

}  // namespace engine
