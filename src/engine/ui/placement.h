#pragma once

#include "base/math/geometry.h"
#include "base/object.h"

namespace engine {

/// A point of a rectangle as fractions of its size, from its bottom left corner.
/// In data: `[x, y]`, `center`, `top`, `bottom`, `left`, `right`, or a corner such as `top-left`.
struct Alignment {
    static void Describe(base::TypeBuilder<Alignment>& type);

    base::Vec2 ToVec2() const { return {x, y}; }
    bool operator==(const Alignment&) const = default;

    float x = 0.5f;
    float y = 0.5f;
};

/// The part of its parent that a rectangle holds on to. Along an axis where the two points differ, it stretches.
/// In data: an alignment, `stretch`, `stretch-x`, `stretch-y`, an edge such as `top-stretch`, or `{min, max}`.
struct Anchor {
    static void Describe(base::TypeBuilder<Anchor>& type);

    static Anchor At(base::Vec2 point) { return {point, point}; }
    static Anchor Stretch() { return {{0, 0}, {1, 1}}; }

    base::Vec2 min{0.5f};
    base::Vec2 max{0.5f};
};

/// Distances inward from four edges. In data: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    static void Describe(base::TypeBuilder<Insets>& type);

    static Insets Even(base::Vec2 inset) { return {inset.x, inset.y, inset.x, inset.y}; }

    base::Vec2 low() const { return {left, bottom}; }
    base::Vec2 high() const { return {right, top}; }
    base::Vec2 total() const { return low() + high(); }
    base::Rect Shrink(const base::Rect& rect) const { return {rect.position + low(), rect.size - total()}; }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// The rectangle of this size that lies in `room` as `align` says.
base::Rect AlignedIn(const base::Rect& room, base::Vec2 size, Alignment align = {});
/// The largest rectangle with the proportions of `shape`, in the middle of `room`.
base::Rect FittedIn(const base::Rect& room, base::Vec2 shape);

/// The box around the corners of `rect` after `map` has moved each.
template <class Map>
base::Rect BoxAround(const base::Rect& rect, Map map) {
    base::Vec2 min(base::UNLIMITED);
    base::Vec2 max(-base::UNLIMITED);
    for (const base::Vec2& corner : {base::Vec2(0, 0), base::Vec2(1, 0), base::Vec2(1, 1), base::Vec2(0, 1)}) {
        const base::Vec2 point = map(base::Vec3(rect.position + rect.size * corner, 0));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return base::Rect::FromMinMax(min, max);
}

}  // namespace engine
