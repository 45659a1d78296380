/*
 * Turns anchors, margins, pivot and size into an object's local position, and reads a position set
 * from elsewhere back into the anchored one. Both directions meet in `Place`, which compares the
 * object's position with the one it last wrote. The parent's rectangle is not stored here but
 * worked out from the ancestors on each call.
 */
#include "engine/ui/rect_transform.h"

#include "base/reflection/type_builder.h"

namespace engine {

using base::Rect;
using base::Vec2;
using base::Vec3;

namespace {

Rect ParentRect(const SceneObject& object) {
    const base::Ref<SceneObject> parent = object.parent();
    return parent ? RectTransform::RectOf(*parent) : Rect();
}

}  // namespace

void RectTransform::Describe(base::TypeBuilder<RectTransform>& type) {
    type.Name("rect")
        .Field("anchor", &RectTransform::_anchor)
        .Field("at", &RectTransform::_at)
        .Field("size", &RectTransform::_size)
        .Field("pivot", &RectTransform::_pivot)
        .Field("margin", &RectTransform::_margin)
        .Field("fit", &RectTransform::fit)
        .Field("maxWidth", &RectTransform::maxWidth)
        .Field("placedAt", &RectTransform::_placedAt);  // Described so that a clone does not count as moved.
}

Rect RectTransform::RectOf(const SceneObject& object) {
    const RectTransform* own = WidgetOn<RectTransform>(object);
    if (!own) return ParentRect(object);
    const Vec2 size = own->size();
    // The origin is the pivot, so a size of 100 by 40 with a centred pivot starts at (-50, -20).
    return {-size * own->pivot(), size};
}

Rect RectTransform::AnchoredArea() const {
    const Rect parent = ParentRect(object());
    Rect area{parent.position + parent.size * _anchor.min, parent.size * (_anchor.max - _anchor.min)};
    for (const int axis : {0, 1}) {
        if (!Stretches(axis)) continue;
        // In a parent 200 wide, margins of 10 on the left and 20 on the right leave 170, starting
        // 10 further in.
        area.position[axis] += _margin.low()[axis];
        area.size[axis] -= _margin.total()[axis];
    }
    return area;
}

Vec2 RectTransform::Origin() const {
    const Rect area = AnchoredArea();
    return area.position + area.size * pivot();
}

bool RectTransform::wasMoved() const { return Vec2(object().localPosition()) != _placedAt; }

Vec2 RectTransform::anchoredPosition() const { return wasMoved() ? Vec2(object().localPosition()) - Origin() : _at; }

void RectTransform::setAnchoredPosition(Vec2 position) {
    _at = position;
    // Counting the current position as placed makes `wasMoved` false. Otherwise `Place` would read
    // the old position back over the new `_at`.
    _placedAt = object().localPosition();
    Place();
}

Vec2 RectTransform::size() const {
    if (!Stretches(0) && !Stretches(1)) return _size;
    // Margins wider than the parent would give a negative size, so it stops at zero.
    const Vec2 room = glm::max(AnchoredArea().size, Vec2());
    return {Stretches(0) ? std::min(room.x, maxWidth) : _size.x, Stretches(1) ? room.y : _size.y};
}

void RectTransform::setSize(Vec2 size) { _size = size; }

void RectTransform::setAnchor(const Anchor& anchor) {
    // Takes in a move made since the last placement while the old anchor still gives that position
    // its meaning. The second call then moves the object for the new anchor.
    Place();
    _anchor = anchor;
    Place();
}

void RectTransform::setPivot(Vec2 pivot) {
    _pivot = {pivot.x, pivot.y};
    Place();
}

void RectTransform::setMargin(const Insets& margin) {
    _margin = margin;
    Place();
}

Rect RectTransform::worldRect() const {
    return BoxAround(rect(), [this](Vec3 corner) { return object().TransformPoint(corner); });
}

void RectTransform::Place() {
    const Vec3 position = object().localPosition();
    if (wasMoved()) {
        // Must come before `_placedAt` changes, because `anchoredPosition` itself asks `wasMoved`.
        _at = anchoredPosition();
        _placedAt = position;
        return;
    }
    const Vec2 due = Origin() + _at;
    if (due == _placedAt) return;
    _placedAt = due;
    object().setLocalPosition({due, position.z});
}

void RectTransform::Cover(const Rect& area) {
    // The default anchor is a single point in the parent's centre, so neither axis stretches and
    // `_size` counts on both.
    _anchor = {};
    _size = area.size;
    setAnchoredPosition(area.position + area.size * pivot() - Origin());
}

void RectTransform::FitToContent() {
    if (fit == Fit::None) return;
    ForEachWidget(object(), [this](Widget& widget) {
        // If several widgets measure some content, the last one visited decides.
        const std::optional<Vec2> content = widget.MeasureContent();
        if (content && Fits(0)) _size.x = content->x;
        if (content && Fits(1)) _size.y = content->y;
    });
}

void RectTransform::RebuildLayout() { LayOut(object(), Inactive::Skip); }

void RectTransform::LayOut(SceneObject& object, Inactive inactive) {
    object.Walk(inactive, [](SceneObject& each) {
        if (const auto own = each.GetComponent<RectTransform>()) {
            // The object's own size and position are settled before its widgets arrange, since
            // they may read its rectangle.
            own->FitToContent();
            own->Place();
        }
        ForEachWidget(each, [](Widget& widget) { widget.Arrange(); });
        return true;
    });
}

}  // namespace engine
