#pragma once

#include "base/math/color.h"
#include "engine/render/gl/gl.h"
#include "engine/render/image.h"

namespace engine::gl {

/// Where a picture is drawn: first the 3D scene, with multisampling, and then flat things over the resolved result.
class RenderTarget {
public:
    explicit RenderTarget(base::Vec2i size);

    base::Vec2i size() const { return _size; }

    /// Directs drawing at the multisampled buffers and clears them; without a background their colours stay.
    void BeginScene(std::optional<base::Color> background);
    /// Resolves the scene into the result.
    void EndScene();
    /// Directs drawing at the result and clears its stencil buffer, and with a background its colours too.
    void BeginOverlay(std::optional<base::Color> background);

    Image ReadPixels() const;
    void CopyToWindow() const;

private:
    struct Framebuffer {
        Framebuffer(base::Vec2i size, int samples);

        Handle handle{Handle::Kind::Framebuffer};
        Handle color{Handle::Kind::Renderbuffer};
        Handle depthAndStencil{Handle::Kind::Renderbuffer};
    };

    void Begin(const Framebuffer& framebuffer, std::optional<base::Color> background) const;
    void Copy(GLuint from, GLuint to) const;

    base::Vec2i _size;
    Framebuffer _scene;
    Framebuffer _result;
};

}  // namespace engine::gl
