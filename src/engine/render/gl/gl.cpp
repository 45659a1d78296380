/*
 * Compiles and links shader programs, and wraps the calls that describe and draw vertex data. A
 * `Program` is either linked once constructed or throws with the driver's log. Program builds and
 * draw calls are counted in `Graphics::stats`, and the two wrappers act on whichever vertex array
 * is bound at the time.
 */
#include "engine/render/gl/gl.h"

#include <array>
#include <string>

#include "base/error.h"
#include "engine/render/graphics.h"

namespace engine::gl {
namespace {

using InfoLog = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum stage, std::string_view body) {
    const std::string source = "#version 310 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while it is attached.

    // The name can still be queried, since the attachment keeps the shader in existence.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw base::Error("A shader does not compile: {}", log.data());
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    ++Graphics::stats().builtPrograms;
    AttachShader(_handle.name(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(_handle.name(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_handle.name());

    GLint linked = GL_FALSE;
    glGetProgramiv(_handle.name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(_handle.name(), log.size(), nullptr, log.data());
    // The handle is already a complete member, so its destructor deletes the program when this
    // throws.
    throw base::Error("A shader does not link: {}", log.data());
}

// NOLINTBEGIN(performance-no-int-to-ptr): GL takes offsets into buffers as pointers.

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Records the buffer bound to `GL_ARRAY_BUFFER` at this moment, so the right one must be bound
    // first.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void DrawTriangles(size_t firstIndex, size_t count, size_t instances) {
    // The offset is in bytes: first index 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances));
    ++Graphics::stats().drawCalls;
    // 36 indices drawn 10 times count as 120 triangles.
    Graphics::stats().triangles += static_cast<int>(count / 3 * instances);
}

// NOLINTEND(performance-no-int-to-ptr)

}  // namespace engine::gl
