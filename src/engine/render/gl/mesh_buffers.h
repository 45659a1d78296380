#pragma once

#include "engine/render/gl/gl.h"

namespace engine {
struct MeshData;
}

namespace engine::gl {

/// A mesh's copy in GL.
class MeshBuffers {
public:
    /// The attribute locations below this one are the vertices'.
    static constexpr GLuint FIRST_FREE_LOCATION = 4;

    bool isAlive() const { return _array.isAlive(); }
    void Bind() const { _array.Bind(); }
    void Upload(const MeshData& data);

private:
    VertexArray _array;
    Buffer _positions{GL_ARRAY_BUFFER};
    Buffer _normals{GL_ARRAY_BUFFER};
    Buffer _colors{GL_ARRAY_BUFFER};
    Buffer _uv{GL_ARRAY_BUFFER};
    Buffer _indices{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace engine::gl
