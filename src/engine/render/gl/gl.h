#pragma once

#include <span>
#include <string_view>

#include <GLES3/gl31.h>

#include "base/math/vector.h"
#include "engine/render/gl/handle.h"

// Thin owners of GL objects, private to the engine. They need a context: make them while drawing, not before.

namespace engine::gl {

class Program {
public:
    /// The sources are GLSL ES 3.10 without the version and precision lines. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(_handle.name()); }
    /// -1, which `SetUniform` ignores, for a uniform that the program does not use.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_handle.name(), name); }

private:
    Handle _handle{Handle::Kind::Program};
};

// Each sets a uniform of the program in use.
inline void SetUniform(GLint uniform, float value) { glUniform1f(uniform, value); }
inline void SetUniform(GLint uniform, base::Vec2 value) { glUniform2fv(uniform, 1, &value.x); }
inline void SetUniform(GLint uniform, base::Vec3 value) { glUniform3fv(uniform, 1, &value.x); }
inline void SetUniform(GLint uniform, base::Vec4 value) { glUniform4fv(uniform, 1, &value.x); }
inline void SetUniform(GLint uniform, const base::Mat4& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x);
}

class Buffer {
public:
    /// `GL_ARRAY_BUFFER` or `GL_ELEMENT_ARRAY_BUFFER`.
    explicit Buffer(GLenum target) : _target(target) {}

    void Bind() const { glBindBuffer(_target, _handle.name()); }
    /// Binds the buffer and replaces its content by the elements of a vector, array or span.
    template <class Elements>
    void Upload(const Elements& elements, GLenum usage = GL_STREAM_DRAW) const {
        const auto bytes = std::as_bytes(std::span(elements));
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }

private:
    GLenum _target;
    Handle _handle{Handle::Kind::Buffer};
};

class VertexArray {
public:
    void Bind() const { glBindVertexArray(_handle.name()); }
    /// False once the context that it was made in is gone.
    bool isAlive() const { return static_cast<bool>(_handle); }

private:
    Handle _handle{Handle::Kind::VertexArray};
};

/// Feeds an attribute of the bound vertex array from the bound buffer. `GL_UNSIGNED_BYTE` arrives as 0 to 1.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

inline void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

/// Draws `count` 32-bit indices of the bound vertex array as triangles, and counts the call in `Graphics::stats`.
void DrawTriangles(size_t firstIndex, size_t count, size_t instances = 1);

}  // namespace engine::gl
