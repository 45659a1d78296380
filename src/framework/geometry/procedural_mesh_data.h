#pragma once

#include <vector>

#include "base/math/vector.h"
#include "base/ref.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace QAL::Geometry {

/// The arrays of a mesh under construction. `normals` and `uv` are empty, or have an entry for each vertex.
struct ProceduralMeshData {
    /// Appends another mesh, which stays as it is.
    void AddMeshData(ProceduralMeshData other);

    /// Moves each vertex along its normal by the texture's red times `height`. Calls add up.
    void ApplyDisplacementMap(engine::Texture& texture, float height = 1);

    base::Shared<engine::Mesh> BuildMesh(bool recalculateNormals = true) const;
    /// Displaces a copy, and leaves these arrays alone.
    base::Shared<engine::Mesh> BuildDisplacedMesh(engine::Texture& texture, float height = 1,
                                                  bool recalculateNormals = true) const;

    std::vector<base::Vec3> vertices;
    std::vector<int> triangles;
    std::vector<base::Vec3> normals;
    std::vector<base::Vec2> uv;
};

}  // namespace QAL::Geometry
