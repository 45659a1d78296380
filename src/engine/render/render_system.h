#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/system.h"

namespace engine {

class Camera;
class Drawable;
class Lighting;
class RenderTexture;
namespace gl {
class RenderTarget;
}

/// Draws the cameras' views and lets the UI draw over them. For the engine's own use; the game has `Graphics`.
class RenderSystem final : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    static RenderSystem& current();

    // A pass begins with premultiplied-alpha blending on, and with culling, scissor, stencil and depth writes off. It
    // may leave any state behind.

    /// After a camera's transparent things, with the depth test on.
    base::Event<const CameraView&> onCameraPass;
    /// After all cameras, over the whole screen of this size, with the depth test off and a cleared stencil buffer.
    base::Event<base::Vec2i> onOverlayPass;
    /// How opaque a layer of one colour over the whole screen was in the last overlay pass, 0 for none: the UI sets
    /// it. The scene under a dense one is drawn without multisampling, whose smoothing would hardly show through.
    float sceneCover = 0;
    /// Raised once, as GL is first prepared: for what else every picture needs.
    base::Event<> onPrepared;
    /// As a picture of the screen begins: after the cameras that draw into textures, before the scene.
    base::Event<> onScreenBegins;

    /// Where a rehearsal draws, like the passes above.
    enum class Stage { Scene, Overlay };

    /// Opens GL and makes the screen's buffers and the programs that every picture of the screen needs. The first
    /// picture does so if nothing has before.
    void Prepare();
    bool isPrepared() const;
    /// Has `draw` draw into a picture of one pixel. A software driver compiles a program for the state that it draws
    /// with at its first draw, not as it links it, and textures go to GL as they are first bound: drawn ahead, the
    /// first frame that shows them finds them made. Counts no draw calls.
    void Rehearse(Stage stage, const std::function<void()>& draw);
    /// Draws the screen as it is now, and reads it back.
    Image CaptureScreen();
    /// Milliseconds before the wait.
    double DrawAndWait();
    /// Draws the camera's view into the texture, which keeps it on the GPU. May be called from within a pass.
    void DrawInto(RenderTexture& texture, const Camera& camera);
    /// Draws a list that is no part of the scene. May be called from within a pass.
    Image CaptureList(DrawList& list, base::Color background);

    void ReadInput() override;
    void Draw() override;

private:
    friend class Camera;
    friend class Drawable;
    friend class Graphics;
    friend class Lighting;

    struct Device;

    /// A mesh that `Graphics` was asked to draw in this frame, at a run of `_looseMatrices`.
    struct LooseDraw {
        base::Shared<Mesh> mesh;
        base::Shared<Material> material;
        base::Ref<Camera> camera;
        int submesh = 0;
        int layer = 0;
        size_t firstMatrix = 0;
        size_t matrixCount = 0;
    };

    Device& device();
    gl::RenderTarget& PrepareScreen(base::Vec2i size);
    template <class DrawScene>
    Image Capture(base::Vec2i size, base::Color background, DrawScene drawScene);
    void DrawScreen();
    void DrawCamera(const Camera& camera, base::Vec2i size, bool upsideDown = false);
    void Collect(const Camera& camera);
    /// Has the driver compile what the loaded scene's cameras draw with, while it loads.
    void PrepareScene();

    std::unique_ptr<Device> _device;
    std::vector<Camera*> _cameras;
    std::vector<Drawable*> _drawables;
    std::vector<Lighting*> _lightings;
    std::vector<LooseDraw> _looseDraws;
    std::vector<base::Mat4> _looseMatrices;
    DrawList _list;
    DrawStats _stats;
    base::Subscription _sceneLoaded;
};

}  // namespace engine
