/*
 * Keeps one number within a range and shows it through the anchors of a fill and a handle, or
 * through an image's fill amount. Presses and drags become values in `MoveTo`, which hands them to
 * `setValue`. That does not move the parts; they follow when a layout pass calls `Arrange`.
 */
#include "engine/ui/slider.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"

namespace engine {

void Slider::Describe(base::TypeBuilder<Slider>& type) {
    type.Field("value", &Slider::_value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("interactable", &Slider::interactable)
        .Field("direction", &Slider::direction)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("setValue", &Slider::setValue);
}

// Constrained on reading too, since the limits are public and can change after `_value` was
// stored.
float Slider::value() const { return Constrain(_value); }

void Slider::setValue(float value) {
    const float before = this->value();
    _value = Constrain(value);
    if (_value != before) onValueChanged.Raise(_value);
}

float Slider::Constrain(float value) const {
    if (std::isnan(value)) return minValue;
    return base::Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
}

void Slider::Arrange() {
    const float place = isReversed() ? 1 - normalizedValue() : normalizedValue();
    if (const auto image = fill ? fill->GetComponent<UiImage>() : nullptr;
        image && image->fill != UiImage::Fill::None) {
        image->fillAmount = normalizedValue();
    } else if (fill) {
        // At a quarter, a slider to the right ends its fill at 0.25, while one to the left starts
        // it at 0.75.
        Anchor anchor = Anchor::Stretch();
        (isReversed() ? anchor.min : anchor.max)[axis()] = place;
        fill->setAnchor(anchor);
    }
    if (handle) {
        Anchor anchor = handle->anchor();
        // Equal anchors keep the handle from stretching along the axis. Those across it stay as
        // they were.
        anchor.min[axis()] = anchor.max[axis()] = place;
        handle->setAnchor(anchor);
    }
}

bool Slider::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(object()); }

bool Slider::TakesDrag(base::Vec2 way) const {
    // A drag mainly across the slider is left to a handler further up, such as a scroll view
    // around it.
    return IsInteractable() && std::abs(way[axis()]) >= std::abs(way[1 - axis()]);
}

void Slider::MoveTo(base::Vec2 screenPoint) {
    if (!IsInteractable()) return;
    const SceneObject& track = handle ? *handle->object().parent() : object();
    const base::Rect area = RectTransform::RectOf(track);
    const float place =
        base::InverseLerp(area.min()[axis()], area.max()[axis()], PointerEvent::ToLocal(track, screenPoint)[axis()]);
    // A point beyond the track needs no check here, because `setValue` holds the result in the
    // range.
    setValue(base::Lerp(minValue, maxValue, isReversed() ? 1 - place : place));
}

}  // namespace engine
