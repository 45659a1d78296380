/*
 * Draws pictures in offscreen framebuffers and passes them on to the window or to an image. A
 * scene is drawn between `BeginScene` and `EndScene`, which averages a multisampled one into the
 * result through the resolver; `BeginOverlay` then adds to that result, and `ReadPixels` or
 * `CopyToWindow` takes it out. A single-sampled scene skips the averaging, as it is drawn in the
 * result itself. Colours stay premultiplied in GL and become straight on being read back.
 */
#include "engine/render/gl/render_target.h"

#include <string_view>

#include "base/error.h"
#include "engine/render/gl/state.h"

namespace engine::gl {
namespace {

// Sizes both the scene's buffers and the resolving shader's loop, so that the shader fetches
// exactly the samples that exist.
constexpr int SCENE_SAMPLES = 4;
constexpr GLuint WINDOW_FRAMEBUFFER = 0;

/// Counts 0, 1, 2 into the corners of a triangle that covers the picture.
constexpr std::string_view COVERING_VERTEX = R"(
void main() {
    gl_Position = vec4(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0, 0.0, 1.0);
}
)";

/// Needs `SAMPLES`.
constexpr std::string_view RESOLVING_FRAGMENT = R"(
uniform highp sampler2DMS scene;
uniform bool flips;
out vec4 color;
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    if (flips) pixel.y = textureSize(scene).y - 1 - pixel.y;
    vec4 sum = vec4(0.0);
    for (int index = 0; index < SAMPLES; ++index) sum += texelFetch(scene, pixel, index);
    color = sum / float(SAMPLES);
}
)";

// Works on whichever framebuffer is bound, so the caller binds its own first. The sample count has
// to equal the colour attachment's, or the framebuffer is incomplete.
void Attach(const Handle& renderbuffer, GLenum attachment, GLenum format, base::Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.name());
}

// Rounds to nearest: a channel of 64 under an alpha of 128 gives (16320 + 64) / 128 = 128. A
// channel above its alpha would pass 255 and wrap in the cast, hence the limit. An alpha of 0
// cannot be divided by, and 255 changes nothing.
void Unpremultiply(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
}

}  // namespace

Image ReadFramebuffer(base::Vec2i size) {
    Image image(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    std::ranges::for_each(image.pixels(), Unpremultiply);
    return image;
}

Resolver::Resolver()
    : _program(COVERING_VERTEX, fmt::format("const int SAMPLES = {};\n{}", SCENE_SAMPLES, RESOLVING_FRAGMENT)),
      _scene(_program.Uniform("scene")),
      _flips(_program.Uniform("flips")) {}

void Resolver::Resolve(const Handle& multisampledTexture, bool flips) const {
    ResetState();
    // `ResetState` has just turned blending on, but the averages must replace the old result, not
    // mix with it where the scene is translucent.
    glDisable(GL_BLEND);
    _program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, multisampledTexture.name());
    glUniform1i(_scene, 0);
    glUniform1i(_flips, flips ? 1 : 0);
    _noVertices.Bind();
    // The corners come from gl_VertexID alone: (-1, -1), (3, -1) and (-1, 3), which clipping cuts
    // down to the whole viewport.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glEnable(GL_BLEND);
}

RenderTarget::Framebuffer::Framebuffer(base::Vec2i size, int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, handle.name());
    if (samples > 0) {
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color.name());
        // The final GL_TRUE fixes the sample locations, which GL demands when a texture shares a
        // framebuffer with a renderbuffer.
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, size.x, size.y, GL_TRUE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, color.name(), 0);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    } else {
        glBindTexture(GL_TEXTURE_2D, color.name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.name(), 0);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    Attach(depthAndStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw base::Error("The graphics driver cannot draw a picture of {} x {} pixels", size.x, size.y);
    }
}

RenderTarget::RenderTarget(base::Vec2i size, Rows rows, Scene scene)
    : _size(size), _rows(rows), _sceneKind(scene), _result(size, 0) {
    if (scene == Scene::Multisampled) _scene.emplace(size, SCENE_SAMPLES);
}

void RenderTarget::BeginScene(std::optional<base::Color> background) {
    // Buffers made again start with undefined colours, which a call without a background does not
    // clear.
    if (multisamples() && !_scene) _scene.emplace(_size, SCENE_SAMPLES);
    Begin(_scene ? *_scene : _result, background);
}

void RenderTarget::EndScene(const Resolver& resolver) {
    if (!_scene) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _result.handle.name());
    glViewport(0, 0, _size.x, _size.y);
    resolver.Resolve(_scene->color, _rows == Rows::TopFirst);
}

void RenderTarget::BeginOverlay(std::optional<base::Color> background) { Begin(_result, background); }

void RenderTarget::Begin(const Framebuffer& framebuffer, std::optional<base::Color> background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.handle.name());
    glViewport(0, 0, _size.x, _size.y);
    // Comes before the clear, because a scissor test or closed colour and stencil masks would
    // limit what glClear reaches.
    ResetState();
    GLbitfield cleared = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (background) {
        const base::Color premultiplied = *background * background->a;
        glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, background->a);
        cleared |= GL_COLOR_BUFFER_BIT;
    }
    // glClear obeys the depth mask, which `ResetState` closes, so it is opened for this one call.
    glDepthMask(GL_TRUE);
    glClear(cleared);
    glDepthMask(GL_FALSE);
}

Image RenderTarget::ReadPixels() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _result.handle.name());
    Image image = ReadFramebuffer(_size);
    // An `Image` starts at the top, so bottom-first rows are swapped in pairs: of 5 rows, 0 with 4
    // and 1 with 3, while 2 stays.
    for (int y = 0; _rows == Rows::BottomFirst && y < _size.y / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + _size.x, &image.at(0, _size.y - 1 - y));
    }
    return image;
}

void RenderTarget::CopyToWindow() const { Copy(_result.handle.name(), WINDOW_FRAMEBUFFER); }

void RenderTarget::Copy(GLuint from, GLuint to) const {
    ResetState();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gl
