#pragma once

#include <memory>
#include <optional>
#include <span>

#include <DetourCrowd.h>

#include "base/math/vector.h"
#include "base/object.h"

namespace engine {

class NavMeshSurface;

/// A baked mesh, and the crowd that walks on it. Private to this folder.
class NavMesh : public base::Object {
public:
    /// A point on the mesh.
    struct Spot {
        dtPolyRef polygon = 0;
        base::Vec3 point;
    };

    /// `corners` has three for each triangle. Gives null when none of them can be walked on.
    static std::unique_ptr<NavMesh> Bake(std::span<const base::Vec3> corners, const NavMeshSurface& settings);

    /// Nothing when the mesh is further than `range` from the point along any axis.
    std::optional<Spot> Nearest(base::Vec3 point, float range) const;

    dtCrowd& crowd() { return _crowd; }

private:
    dtNavMesh _mesh;
    dtCrowd _crowd;
};

}  // namespace engine
