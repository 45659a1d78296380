/*
 * Turns pointer events into pressed, hovered and selected flags, and those into a tint and a
 * springy depression. LateTick advances both each frame, and Show passes them to the graphic and
 * the Shadow. Influence reads the same depression to shrink and shift the button in the picture. A
 * pointer click goes through Click, which checks again that the button is interactable.
 */
#include "engine/ui/button.h"

#include "base/reflection/type_builder.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget_context.h"

namespace engine {

using base::Color;
using base::Vec3;

namespace {

/// The part of its shadow that a pressed button sinks into.
constexpr float SINK = 0.7f;

// The spring is quick enough for a tap of one frame to show, and overshoots once.
constexpr float SPRING_STIFFNESS = 1500;
constexpr float SPRING_DAMPING = 38;
// The spring needs short steps: in a single step of 0.1 s the damping alone would multiply the
// speed by 1 - 38 * 0.1 = -2.8, and the motion would grow without end.
constexpr float SPRING_STEP = 1.0f / 240;
constexpr float SPRING_REST = 0.005f;

Color MoveTowards(Color from, Color to, float maxDelta) {
    return {base::MoveTowards(from.r, to.r, maxDelta), base::MoveTowards(from.g, to.g, maxDelta),
            base::MoveTowards(from.b, to.b, maxDelta), base::MoveTowards(from.a, to.a, maxDelta)};
}

}  // namespace

void ColorBlock::Describe(base::TypeBuilder<ColorBlock>& type) {
    type.Field("normal", &ColorBlock::normal)
        .Field("highlighted", &ColorBlock::highlighted)
        .Field("pressed", &ColorBlock::pressed)
        .Field("selected", &ColorBlock::selected)
        .Field("disabled", &ColorBlock::disabled)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Button::Describe(base::TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("colors", &Button::colors)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("pressScale", &Button::pressScale)
        .Method("Click", &Button::Click);
}

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void Button::Click() {
    if (IsInteractable()) onClick.Raise();
}

void Button::Influence(WidgetContext& context) const {
    // LateTick snaps the depression to exactly 0 at rest, so the comparison is reliable.
    if (_depression == 0) return;
    // Unclamped, so the spring's overshoot shows: a depression of 1.1 with a pressScale of 0.95
    // gives 0.945.
    const float scale = base::LerpUnclamped(1.0f, pressScale, _depression);
    const auto shadow = GetComponent<Shadow>();
    const Vec3 center(rect().center(), 0);
    const Vec3 sunkCenter = shadow ? center + Vec3(shadow->offset * shadow->sunk, 0) : center;
    // The nudge maps a point p to p * scale + shift, so this shift brings the center to the sunken
    // center. Without a shadow, a center at x = 100 and a scale of 0.95 give a shift of 5, and 95
    // + 5 is 100 again.
    const Vec3 shift = object().TransformPoint(sunkCenter) - object().TransformPoint(center) * scale;
    context.nudge *= base::Trs(shift, {}, Vec3(scale));
}

void Button::OnActivate() { Show(StateColor()); }

void Button::OnDeactivate() {
    _isPressed = _isHovered = _isSelected = false;
    _depression = _depressionSpeed = 0;
    // StateColor() would give the disabled tint to a button that is not active and enabled, so the
    // normal one is taken directly.
    Show(colors.normal * colors.colorMultiplier);
}

// A press while the button is not interactable clears both flags, and with them an earlier
// selection.
void Button::OnPointerDown(const PointerEvent& /*event*/) { _isSelected = _isPressed = IsInteractable(); }

void Button::LateTick() {
    // Relies on OnPointerDown having run already; otherwise a press on this very button would
    // count as one elsewhere.
    if (Input::wasPointerPressed() && !_isPressed) _isSelected = false;

    const float seconds = std::min(Time::unscaledDeltaTime(), Time::MAX_DELTA_TIME);
    const float goal = _isPressed ? 1 : 0;
    // Rounded up, so even a very short frame moves the spring: 0.01 s is 2.4 steps and runs 3.
    for (int step = base::CeilToInt(seconds / SPRING_STEP); step > 0; --step) {
        _depressionSpeed += ((goal - _depression) * SPRING_STIFFNESS - _depressionSpeed * SPRING_DAMPING) * SPRING_STEP;
        _depression += _depressionSpeed * SPRING_STEP;
    }
    // The speed counts as well as the distance, or the spring would stop dead when it passes the
    // goal on its way to overshooting.
    if (std::abs(goal - _depression) + std::abs(_depressionSpeed) / SPRING_DAMPING < SPRING_REST) {
        _depression = goal;
        _depressionSpeed = 0;
    }
    // A channel would cover the range from 0 to 1 in `fadeDuration`: at 0.08 s, a frame of 0.02 s
    // moves it by up to 0.25. A duration of 0 jumps to the goal.
    Show(MoveTowards(_tint, StateColor(), colors.fadeDuration > 0 ? seconds / colors.fadeDuration : base::UNLIMITED));
}

Color Button::StateColor() const {
    const Color color = !IsInteractable() ? colors.disabled
                        : _isPressed      ? colors.pressed
                        : _isHovered      ? colors.highlighted
                        : _isSelected     ? colors.selected
                                          : colors.normal;
    return color * colors.colorMultiplier;
}

void Button::Show(Color tint) {
    _tint = tint;
    if (const auto graphic = targetGraphic ? targetGraphic : GetComponent<Graphic>()) graphic->tint = tint;
    if (const auto shadow = GetComponent<Shadow>()) shadow->sunk = _depression * SINK;
}

}  // namespace engine
