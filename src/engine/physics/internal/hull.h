#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/math/geometry.h"
#include "engine/physics/internal/bullet_math.h"

namespace engine {

/// A convex polyhedron of a few dozen corners at most.
struct Hull {
    /// Keeps the outermost of `vertices`, of which there must be at least one.
    static Hull Around(std::span<const base::Vec3> vertices);

    static const Hull& Point();
    /// From -1 to 1 along y.
    static const Hull& Segment();
    /// From -1 to 1 along each axis.
    static const Hull& Cube();

    std::vector<btVector3> corners;  ///< Relative to `centroid`.
    std::vector<std::array<int, 2>> edges;
    std::vector<int> triangles;
    base::Vec3 centroid;
    base::Bounds bounds;
};

}  // namespace engine
