#pragma once

#include <optional>

#include "base/math/vector.h"

namespace base {

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 extents() const { return size * 0.5f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle; `position` is its corner with the lowest coordinates.
struct Rect {
    Vec2 position;
    Vec2 size;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 min() const { return position; }
    Vec2 max() const { return position + size; }
    Vec2 center() const { return position + size * 0.5f; }
    bool isEmpty() const { return size.x <= 0 || size.y <= 0; }

    bool Contains(Vec2 point) const;
    /// The shared area; empty when there is none.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = FORWARD;  ///< Of unit length.

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
    /// How far ahead the ray meets the plane through `point`; nothing when it runs beside it or away from it.
    std::optional<float> DistanceToPlane(Vec3 point, Vec3 normal) const;
};

}  // namespace base
