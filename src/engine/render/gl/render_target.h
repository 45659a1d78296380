#pragma once

#include "base/math/color.h"
#include "engine/render/gl/gl.h"
#include "engine/render/image.h"

namespace engine::gl {

/// What the framebuffer bound for reading holds, with straight alpha, from its first row in GL's order.
Image ReadFramebuffer(base::Vec2i size);

/// Averages the samples of a multisampled scene into a plain picture, by drawing one triangle over it. GL's own
/// blit does the same, but a software driver compiles a shader for that at each start, which it does not keep.
class Resolver {
public:
    Resolver();

    /// Into the framebuffer that is bound for drawing, of the same size.
    void Resolve(const Handle& multisampledTexture) const;

private:
    Program _program;
    VertexArray _noVertices;
    GLint _scene;
};

/// Where a picture is drawn: first the 3D scene, with multisampling, and then flat things over the resolved result.
class RenderTarget {
public:
    explicit RenderTarget(base::Vec2i size);

    base::Vec2i size() const { return _size; }

    /// Directs drawing at the multisampled buffers and clears them; without a background their colours stay.
    void BeginScene(std::optional<base::Color> background);
    /// Resolves the scene into the result.
    void EndScene(const Resolver& resolver);
    /// Directs drawing at the result and clears its stencil buffer, and with a background its colours too.
    void BeginOverlay(std::optional<base::Color> background);

    Image ReadPixels() const;
    void CopyToWindow() const;

private:
    struct Framebuffer {
        Framebuffer(base::Vec2i size, int samples);

        Handle handle{Handle::Kind::Framebuffer};
        /// A texture where multisampled, so that a shader can read its samples.
        Handle color;
        Handle depthAndStencil{Handle::Kind::Renderbuffer};
    };

    void Begin(const Framebuffer& framebuffer, std::optional<base::Color> background) const;
    void Copy(GLuint from, GLuint to) const;

    base::Vec2i _size;
    Framebuffer _scene;
    Framebuffer _result;
};

}  // namespace engine::gl
