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

    /// Into the framebuffer that is bound for drawing, of the same size; `flips` puts the top row first.
    void Resolve(const Handle& multisampledTexture, bool flips) const;

private:
    Program _program;
    VertexArray _noVertices;
    GLint _scene;
    GLint _flips;
};

/// Where a picture is drawn: first the 3D scene, multisampled or not, and then flat things over the result.
class RenderTarget {
public:
    /// The order of the result's rows: the screen's, or a texture's, which a shader can then read as it is.
    enum class Rows { BottomFirst, TopFirst };
    /// A multisampled scene has smooth edges, for four times the memory of a single one and its resolving.
    enum class Scene { Multisampled, Single };

    explicit RenderTarget(base::Vec2i size, Rows rows = Rows::BottomFirst, Scene scene = Scene::Multisampled);

    base::Vec2i size() const { return _size; }
    bool multisamples() const { return _sceneKind == Scene::Multisampled; }
    /// A single scene is drawn straight into the result, and so in the result's order of rows: with its top row
    /// first, it must be drawn upside down.
    bool drawsSceneUpsideDown() const { return !multisamples() && _rows == Rows::TopFirst; }
    /// The resolved picture as a texture, premultiplied.
    const Handle& result() const { return _result.color; }

    /// Directs drawing at the scene's buffers, made again if they were released, and clears them; without a
    /// background their colours stay.
    void BeginScene(std::optional<base::Color> background);
    /// Gives the multisampled scene's buffers, four times the result's memory, back to the driver until the next
    /// `BeginScene`: for a stretch in which the scene is drawn without multisampling.
    void ReleaseScene() { _scene.reset(); }
    /// Resolves a multisampled scene into the result.
    void EndScene(const Resolver& resolver);
    /// Directs drawing at the result and clears its stencil buffer, and with a background its colours too.
    void BeginOverlay(std::optional<base::Color> background);

    Image ReadPixels() const;
    void CopyToWindow() const;

private:
    struct Framebuffer {
        /// `samples` of 0 makes a plain picture.
        Framebuffer(base::Vec2i size, int samples);

        Handle handle{Handle::Kind::Framebuffer};
        /// A texture, so that a shader can read its samples or its pixels.
        Handle color{Handle::Kind::Texture};
        Handle depthAndStencil{Handle::Kind::Renderbuffer};
    };

    void Begin(const Framebuffer& framebuffer, std::optional<base::Color> background) const;
    void Copy(GLuint from, GLuint to) const;

    base::Vec2i _size;
    Rows _rows;
    Scene _sceneKind;
    /// While the scene is multisampled and not released.
    std::optional<Framebuffer> _scene;
    Framebuffer _result;
};

}  // namespace engine::gl
