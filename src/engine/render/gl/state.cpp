/*
 * Writes GL's global state in two ways: to one fixed baseline, or back to what it was when a guard
 * was made. The guard's constructor queries the listed capabilities and values into arrays, and
 * its destructor looks the values up by their GL names and sets them again. Both need the same GL
 * context to be current.
 */
#include "engine/render/gl/state.h"

#include <algorithm>

namespace engine::gl {

void ResetState() {
    glEnable(GL_BLEND);
    // Source colours arrive already multiplied by their alpha, so they are added whole: 0.5 at
    // alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(~0U);
}

StateGuard::StateGuard() {
    std::ranges::transform(CAPABILITIES, _enabled.begin(), glIsEnabled);
    for (size_t index = 0; index < VALUES.size(); ++index) glGetIntegerv(VALUES[index], _values[index].data());
}

StateGuard::~StateGuard() {
    for (size_t index = 0; index < CAPABILITIES.size(); ++index) SetEnabled(CAPABILITIES[index], _enabled[index]);
    glBindFramebuffer(GL_FRAMEBUFFER, Saved(GL_DRAW_FRAMEBUFFER_BINDING));
    glViewport(Saved(GL_VIEWPORT, 0), Saved(GL_VIEWPORT, 1), Saved(GL_VIEWPORT, 2), Saved(GL_VIEWPORT, 3));
    glUseProgram(Saved(GL_CURRENT_PROGRAM));
    glBindVertexArray(Saved(GL_VERTEX_ARRAY_BINDING));
    glBindBuffer(GL_ARRAY_BUFFER, Saved(GL_ARRAY_BUFFER_BINDING));
    glBindTexture(GL_TEXTURE_2D, Saved(GL_TEXTURE_BINDING_2D));
    glColorMask(Saved(GL_COLOR_WRITEMASK, 0), Saved(GL_COLOR_WRITEMASK, 1), Saved(GL_COLOR_WRITEMASK, 2),
                Saved(GL_COLOR_WRITEMASK, 3));
    glDepthMask(Saved(GL_DEPTH_WRITEMASK));
    glBlendFuncSeparate(Saved(GL_BLEND_SRC_RGB), Saved(GL_BLEND_DST_RGB), Saved(GL_BLEND_SRC_ALPHA),
                        Saved(GL_BLEND_DST_ALPHA));
    glStencilFunc(Saved(GL_STENCIL_FUNC), Saved(GL_STENCIL_REF), Saved(GL_STENCIL_VALUE_MASK));
    glStencilMask(Saved(GL_STENCIL_WRITEMASK));
    glStencilOp(Saved(GL_STENCIL_FAIL), Saved(GL_STENCIL_PASS_DEPTH_FAIL), Saved(GL_STENCIL_PASS_DEPTH_PASS));
    glFrontFace(Saved(GL_FRONT_FACE));
    glCullFace(Saved(GL_CULL_FACE_MODE));
}

// `value` has to be one of `VALUES`: for another, the search yields the end and the index runs
// past the array.
GLint StateGuard::Saved(GLenum value, size_t component) const {
    return _values[std::ranges::find(VALUES, value) - VALUES.begin()][component];
}

}  // namespace engine::gl
