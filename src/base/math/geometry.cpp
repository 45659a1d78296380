/*
 * Box, rectangle and ray queries, mostly done on all axes at once with component-wise vector
 * operations.
 */
#include "base/math/geometry.h"

namespace base {

// A default box is a point at the origin, not an empty one, so growing it keeps the origin inside.
void Bounds::Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(Vec3 point) const { return ClosestPoint(point) == point; }

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes overlap when their centres are no further apart on each axis than their half sizes
    // together; touching counts.
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents() + other.extents()));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::clamp(point, min(), max()); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 spread;
    // Absolute values add up how far each edge reaches along each axis: a unit cube turned 45
    // degrees about y becomes 1.41 wide in x and z.
    for (int axis = 0; axis < 3; ++axis) spread += glm::abs(Vec3(matrix[axis])) * size[axis];
    return {TransformPoint(matrix, center), spread};
}

bool Rect::Contains(Vec2 point) const {
    // The low edges belong to the rectangle and the high ones do not, so neighbours never share a
    // point.
    return glm::all(glm::greaterThanEqual(point, min())) && glm::all(glm::lessThan(point, max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min(), other.min());
    return FromMinMax(low, glm::max(low, glm::min(max(), other.max())));
}

std::optional<float> Ray::DistanceToPlane(Vec3 point, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    // A ray parallel to the plane gives nothing, even when it starts in it.
    if (approach == 0) return std::nullopt;
    const float distance = glm::dot(point - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace base
