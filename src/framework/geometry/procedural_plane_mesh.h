#pragma once

#include "framework/geometry/procedural_mesh_data.h"

namespace QAL::Geometry {

class ProceduralPlaneMesh {
public:
    /// A grid that faces `up`, with `size.x` along `xAxis`. Throws for fewer than one division.
    static ProceduralMeshData BuildMesh(base::Vec3 center, base::Vec3 up, base::Vec3 xAxis, base::Vec2 size,
                                        base::Vec2i divisions);
};

class ProceduralCubeMesh {
public:
    /// Six planes, which share no vertices.
    static ProceduralMeshData BuildMesh(base::Vec3 center, base::Vec3 size, base::Vec2i divisions);
};

}  // namespace QAL::Geometry
