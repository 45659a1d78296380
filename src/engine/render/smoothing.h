#pragma once

#include "engine/render/mesh.h"

namespace engine {

constexpr float NO_CREASES = 181;

/// How much each triangle at a corner counts toward the normal there.
enum class NormalWeight {
    Angle,  ///< By its angle at the corner: the normal points away from all sides alike.
    Area,   ///< By its area as well: large faces stay flat, and the bevels between them look round.
};

/// The triangles of `mesh`, with vertices at the same place joined and with new normals. An edge that bends by more
/// than `creaseDegrees` stays sharp. Triangles without area, and all other arrays, are left out.
MeshData Smoothed(const MeshData& mesh, float creaseDegrees, NormalWeight weight);

/// The unit vector of however short a vector; up for zero.
base::Vec3 DirectionOf(base::Vec3 vector);

}  // namespace engine
