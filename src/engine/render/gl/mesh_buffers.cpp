/*
 * Copies a mesh's arrays into GL buffers and records their layout in one vertex array, so that
 * drawing needs a single bind.
 */
#include "engine/render/gl/mesh_buffers.h"

#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

/// An array that the mesh lacks reads as `fallback` for every vertex.
template <class Element>
void Feed(GLuint location, const Buffer& buffer, const std::vector<Element>& elements, base::Vec4 fallback = {}) {
    if (elements.empty()) {
        glDisableVertexAttribArray(location);
        // This value belongs to the context, not to the vertex array; it suits other meshes too
        // because a location has the same fallback for each.
        glVertexAttrib4fv(location, &fallback.x);
        return;
    }
    buffer.Upload(elements, GL_STATIC_DRAW);
    SetAttribute(location, sizeof(Element) / sizeof(float), GL_FLOAT, sizeof(Element), 0);
}

}  // namespace

void MeshBuffers::Upload(const MeshData& data) {
    // Bound first, as it records the attributes and the index buffer set below.
    _array.Bind();
    Feed(0, _positions, data.vertices);
    Feed(1, _normals, data.normals, {base::UP, 0});
    Feed(2, _colors, data.colors, base::WHITE.ToVec4());
    Feed(3, _uv, data.uv);
    _indices.Upload(data.triangles, GL_STATIC_DRAW);
}

}  // namespace engine::gl
