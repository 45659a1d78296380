/*
 * Keeps passes from disturbing each other through GL's global state. A pass starts from the
 * baseline of `ResetState`, while a `StateGuard` wraps a whole picture: made before the drawing,
 * it records the state, and at the end of its scope it writes that state back. The recorded arrays
 * run parallel to two constant lists of GL names.
 */
#pragma once

#include <array>

#include "engine/render/gl/gl.h"

namespace engine::gl {

/// Sets the state that every pass may count on: premultiplied-alpha blending, and no test, culling or depth write.
void ResetState();

/// Puts back whatever drawing a picture changes, so that one can be drawn in the middle of another.
class StateGuard {
public:
    StateGuard();
    // A copy would restore the same state a second time, at some later moment.
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;
    ~StateGuard();

private:
    static constexpr std::array<GLenum, 5> CAPABILITIES{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST,
                                                        GL_STENCIL_TEST};
    // An entry's position here is its position in `_values`. A new entry is recorded without
    // further code, but is put back only once the destructor sets it too.
    static constexpr std::array<GLenum, 21> VALUES{GL_DRAW_FRAMEBUFFER_BINDING,
                                                   GL_VIEWPORT,
                                                   GL_CURRENT_PROGRAM,
                                                   GL_VERTEX_ARRAY_BINDING,
                                                   GL_ARRAY_BUFFER_BINDING,
                                                   GL_TEXTURE_BINDING_2D,
                                                   GL_COLOR_WRITEMASK,
                                                   GL_DEPTH_WRITEMASK,
                                                   GL_BLEND_SRC_RGB,
                                                   GL_BLEND_DST_RGB,
                                                   GL_BLEND_SRC_ALPHA,
                                                   GL_BLEND_DST_ALPHA,
                                                   GL_STENCIL_FUNC,
                                                   GL_STENCIL_REF,
                                                   GL_STENCIL_VALUE_MASK,
                                                   GL_STENCIL_WRITEMASK,
                                                   GL_STENCIL_FAIL,
                                                   GL_STENCIL_PASS_DEPTH_FAIL,
                                                   GL_STENCIL_PASS_DEPTH_PASS,
                                                   GL_FRONT_FACE,
                                                   GL_CULL_FACE_MODE};

    GLint Saved(GLenum value, size_t component = 0) const;

    std::array<bool, CAPABILITIES.size()> _enabled{};
    // Four slots each, for the four components of the viewport and the colour mask; a single value
    // sits in slot 0.
    std::array<std::array<GLint, 4>, VALUES.size()> _values{};
};

}  // namespace engine::gl
