/*
 * Appends and displaces mesh arrays, and builds meshes from them. Displacement has one routine
 * that works in place: one caller runs it on its own arrays, the other on a copy. Recalculated
 * normals go into the built mesh, while the arrays keep theirs, so a repeated displacement pushes
 * along the old directions.
 */
#include "framework/geometry/procedural_mesh_data.h"

#include "base/error.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace QAL::Geometry {
namespace {

/// `margin` keeps the samples away from the texture's edges.
void Displace(ProceduralMeshData& mesh, engine::Texture& texture, float height, float margin) {
    // Checked before the first vertex moves, so a throw leaves the mesh untouched.
    if (mesh.normals.size() != mesh.vertices.size() || mesh.uv.size() != mesh.vertices.size()) {
        throw base::Error("Displacing a mesh needs a normal and a texture coordinate for each vertex");
    }
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // With a margin of 0.1, a coordinate of 0 samples at 0.1 and one of 1 at 0.9.
        const base::Vec2 at = glm::clamp(mesh.uv[i], margin, 1 - margin);
        mesh.vertices[i] += mesh.normals[i] * texture.GetPixelBilinear(at.x, at.y).r * height;
    }
}

}  // namespace

void ProceduralMeshData::AddMeshData(ProceduralMeshData other) {
    // Must run before the vertices are appended, as their old number is the shift: with 4 present,
    // index 2 becomes 6.
    for (const int index : other.triangles) triangles.push_back(index + static_cast<int>(vertices.size()));
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uv.insert(uv.end(), other.uv.begin(), other.uv.end());
}

void ProceduralMeshData::ApplyDisplacementMap(engine::Texture& texture, float height) {
    Displace(*this, texture, height, 0.1f);
}

base::Shared<engine::Mesh> ProceduralMeshData::BuildMesh(bool recalculateNormals) const {
    auto mesh = base::MakeShared<engine::Mesh>(
        engine::MeshData{.vertices = vertices, .triangles = triangles, .normals = normals, .uv = uv});
    if (recalculateNormals) mesh->RecalculateNormals();
    return mesh;
}

base::Shared<engine::Mesh> ProceduralMeshData::BuildDisplacedMesh(engine::Texture& texture, float height,
                                                                  bool recalculateNormals) const {
    ProceduralMeshData displaced = *this;
    Displace(displaced, texture, height, 0.01f);
    return displaced.BuildMesh(recalculateNormals);
}

}  // namespace QAL::Geometry
