/*
 * Scrolls by changing the content's anchored position, within limits that `Range` works out anew
 * on each use. A drag sets the position directly, with resistance beyond the ends, and builds up a
 * speed. Once the drag is over, `LateTick` lets the content coast with that speed or springs it
 * back into range. The wheel, `CenterOn` and `setNormalizedPosition` go through `JumpTo`, which
 * drops the speed and stays in range.
 */
#include "engine/ui/scroll_view.h"

#include "base/reflection/type_builder.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_mask.h"

namespace engine {

using base::Rect;
using base::Vec2;

namespace {

/// How far a drag can pull the content beyond an end.
constexpr float MAX_OVERSHOOT = 260;
constexpr float SPRING_BACK_SECONDS = 0.1f;
/// About how long a stretch of the drag decides the speed of the throw.
constexpr float THROW_SECONDS = 0.05f;
// Coasting slower than this, in canvas units a second, stops altogether.
constexpr float REST_SPEED = 4;
// Content no further than this outside the range counts as being in it and is snapped to the end.
constexpr float REST_DISTANCE = 0.1f;

Vec2 Nearest(const Rect& range, Vec2 position) { return glm::clamp(position, range.min(), range.max()); }

// The cap keeps one long frame from carrying the content a long way at once.
float FrameSeconds() { return std::min(Time::unscaledDeltaTime(), Time::MAX_DELTA_TIME); }

}  // namespace

void ScrollView::Describe(base::TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("wheelStep", &ScrollView::wheelStep);
}

void ScrollView::OnCreate() {
    if (!content && object().childCount() > 0) content = object().GetChild(0)->GetComponent<RectTransform>();
    object().GetOrAddComponent<RectMask>();
}

void ScrollView::OnDeactivate() {
    _isDragging = false;
    StopMovement();
}

Rect ScrollView::Range() const {
    // In local terms only, so that it holds while an animation has the screen scaled to nothing.
    content->Place();
    const SceneObject& moved = content->object();
    const Rect view = RectTransform::RectOf(*moved.parent());
    const Rect box = BoxAround(content->rect(), [&](base::Vec3 corner) { return corner * moved.localScale(); });
    // What is left without the anchored position is the anchor's own place in the view. It turns
    // the limits below into anchored positions.
    const Vec2 anchor = Vec2(moved.localPosition()) - content->anchoredPosition();
    // With a view from 0 to 100, content 300 high, and both pivot and anchor at the top, the box
    // runs from -300 to 0 and the anchor is 100. The range is then 0, where the top shows, to 200,
    // where the bottom does.
    Vec2 min = view.max() - box.max() - anchor;
    Vec2 max = view.min() - box.min() - anchor;
    for (const int axis : {0, 1}) {
        // Content smaller than the view rests at the side of its pivot.
        if (min[axis] > max[axis]) min[axis] = max[axis] = base::Lerp(max[axis], min[axis], content->pivot()[axis]);
    }
    return Rect::FromMinMax(min, max);
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect range = Range();
    const Vec2 position = content->anchoredPosition();
    // Runs from max to min, because the content's left or bottom end shows when it is pushed
    // furthest right or up.
    return {base::InverseLerp(range.max().x, range.min().x, position.x),
            base::InverseLerp(range.max().y, range.min().y, position.y)};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    // The range depends on the content's size, which may be out of date until it is laid out.
    content->RebuildLayout();
    const Rect range = Range();
    JumpTo(range.max() - range.size * position);
}

void ScrollView::CenterOn(const SceneObject& target) {
    content->RebuildLayout();
    const SceneObject& view = *content->object().parent();
    base::Vec3 point(RectTransform::RectOf(target).center(), 0);
    for (const SceneObject* each = &target; each != &view; each = each->parent().get()) {
        // Climbing past the root without meeting the view ends here. Each step up takes the point
        // into the space of the next parent.
        if (!each) throw base::Error("{} is not within {}", target.path(), view.path());
        point = each->localPosition() + each->localRotation() * (each->localScale() * point);
    }
    JumpTo(content->anchoredPosition() + RectTransform::RectOf(view).center() - Vec2(point));
}

void ScrollView::JumpTo(Vec2 position) {
    StopMovement();
    // `axes` is 0 or 1 on each axis, so one that does not scroll keeps its position.
    content->setAnchoredPosition(glm::mix(content->anchoredPosition(), Nearest(Range(), position), axes()));
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    return content && (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    _isDragging = true;
    // Keeping this offset stops the content from jumping to the pointer when the drag begins.
    _grip = content->anchoredPosition() - PointerEvent::ToLocal(object(), event.position);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging) return;
    const Vec2 pulled = PointerEvent::ToLocal(object(), event.position) + _grip;
    const Vec2 inRange = Nearest(Range(), pulled);
    const Vec2 beyond = pulled - inRange;
    // Pulling 260 beyond an end moves the content 260 * 260 / 780, about 87. However far the pull,
    // it stays below `MAX_OVERSHOOT`.
    const Vec2 resisted = beyond * MAX_OVERSHOOT / (glm::abs(beyond) + 2 * MAX_OVERSHOOT);

    const Vec2 step = (inRange + resisted - content->anchoredPosition()) * axes();
    content->setAnchoredPosition(content->anchoredPosition() + step);
    if (const float seconds = FrameSeconds(); seconds > 0) {
        // A frame of 0.01 seconds counts for a fifth of the new speed. Holding still gives steps
        // of zero, so the speed fades before the release.
        _velocity = base::Lerp(_velocity, step / seconds, seconds / THROW_SECONDS);
    }
}

bool ScrollView::OnWheel(Vec2 notches) {
    // The usual wheel has one axis, which serves whichever way the view scrolls.
    const Vec2 step = Vec2(vertical ? -notches.x : notches.y - notches.x, -notches.y) * axes() * wheelStep;
    // A turn that moves no scrolling axis is left to a handler further up. At an end of the range
    // the turn is still taken.
    if (!content || step == Vec2()) return false;
    JumpTo(content->anchoredPosition() + step);
    return true;
}

void ScrollView::LateTick() {
    if (!content || _isDragging) return;
    const float seconds = FrameSeconds();
    Vec2 position = content->anchoredPosition();
    const Vec2 inRange = Nearest(Range(), position);
    for (const int axis : {0, 1}) {
        if (axes()[axis] == 0) continue;
        float& speed = _velocity[axis];
        if (std::abs(position[axis] - inRange[axis]) > REST_DISTANCE) {
            position[axis] = base::SmoothDamp(position[axis], inRange[axis], speed, SPRING_BACK_SECONDS, seconds);
        } else {
            // Raising the rate to the frame's seconds makes the slowing independent of the frame
            // rate: at 0.1, a speed of 1000 is 100 after a second.
            speed = std::abs(speed) < REST_SPEED ? 0 : speed * std::pow(decelerationRate, seconds);
            position[axis] = inRange[axis] + speed * seconds;
        }
    }
    content->setAnchoredPosition(position);
}

}  // namespace engine
