/*
 * Creates, moves and deletes GL objects by kind, stamping each with the context it was made in.
 * Moves swap, so a name has one owner at a time.
 */
#include "engine/render/gl/handle.h"

#include <utility>

#include <GLES3/gl31.h>

namespace engine::gl {

Handle::Handle(Kind kind) : _context(_currentContext), _kind(kind) {
    ++_madeCount;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

// The members start out empty, so the swap leaves `other` empty.
Handle::Handle(Handle&& other) noexcept { *this = std::move(other); }

Handle& Handle::operator=(Handle&& other) noexcept {
    // The object held before passes to `other`, whose destructor deletes it.
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    std::swap(_kind, other._kind);
    return *this;
}

Handle::~Handle() {
    // After a context is gone, the same number may name a new object in the next one, which must
    // not be deleted.
    if (!*this) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

}  // namespace engine::gl
