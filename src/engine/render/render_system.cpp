#include "engine/render/render_system.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/state.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"

namespace engine {
namespace {

RenderSystem* currentSystem = nullptr;

}  // namespace

/// All that needs a GL context.
struct RenderSystem::Device {
    gl::MeshPainter painter;
    gl::Resolver resolver;
    std::optional<gl::RenderTarget> screen;
};

RenderSystem::RenderSystem() { currentSystem = this; }

RenderSystem::~RenderSystem() { currentSystem = nullptr; }

RenderSystem& RenderSystem::current() {
    if (!currentSystem) throw base::Error("Nothing can be drawn while no engine runs");
    return *currentSystem;
}

RenderSystem::Device& RenderSystem::device() {
    if (!_device) {
        Window::current().RequireGl();
        _device = std::make_unique<Device>();
    }
    return *_device;
}

// The draws of a frame are kept until the next begins, so that a screenshot between frames shows them.
void RenderSystem::ReadInput() {
    _looseDraws.clear();
    _looseMatrices.clear();
}

void RenderSystem::Draw() {
    if (Window::current().isHeadless()) return;
    DrawScreen();
    _device->screen->CopyToWindow();
    Window::current().Present();
}

Image RenderSystem::CaptureScreen() {
    DrawScreen();
    return _device->screen->ReadPixels();
}

void RenderSystem::DrawAndWait() {
    DrawScreen();
    glFinish();
}

template <class DrawScene>
Image RenderSystem::Capture(base::Vec2i size, base::Color background, bool mayUseScreen, DrawScene drawScene) {
    device();
    const gl::StateGuard interrupted;
    std::optional<gl::RenderTarget> own;
    const bool usesScreen = mayUseScreen && _device->screen && _device->screen->size() == size;
    if (!usesScreen) ++Graphics::stats().ownTargets;
    gl::RenderTarget& target = usesScreen ? *_device->screen : own.emplace(size);
    target.BeginScene(background);
    drawScene();
    target.EndScene(_device->resolver);
    return target.ReadPixels();
}

Image RenderSystem::CaptureCamera(const Camera& camera, base::Vec2i size) {
    return Capture(size, camera.backgroundColor, _drawsTextures, [&] { DrawCamera(camera, size); });
}

Image RenderSystem::CaptureList(DrawList& list, base::Color background) {
    list.Finish();
    return Capture(list.view().size, background, false, [&] { _device->painter.Paint(list); });
}

void RenderSystem::DrawScreen() {
    const base::Vec2i size = Window::current().size();
    std::optional<gl::RenderTarget>& screen = device().screen;
    if (!screen || screen->size() != size) screen.emplace(size);
    Graphics::stats() = {};

    // An insertion sort: it is stable, and allocates nothing.
    for (auto next = _cameras.begin(); next != _cameras.end(); ++next) {
        std::rotate(std::ranges::upper_bound(_cameras.begin(), next, (*next)->depth, {}, &Camera::depth), next,
                    next + 1);
    }
    // A picture of the screen's size borrows the screen's buffers, which are cleared for the screen afterwards.
    _drawsTextures = true;
    for (Camera* camera : _cameras) {
        if (camera->targetTexture) camera->Render();
    }
    _drawsTextures = false;

    bool hasScene = false;
    for (const Camera* camera : _cameras) {
        if (camera->targetTexture) continue;
        const bool clears = camera->clearsColor || !hasScene;
        screen->BeginScene(clears ? std::optional(camera->backgroundColor.WithAlpha(1)) : std::nullopt);
        DrawCamera(*camera, size);
        hasScene = true;
    }
    if (hasScene) screen->EndScene(_device->resolver);

    screen->BeginOverlay(hasScene ? std::nullopt : std::optional(base::BLACK));
    onOverlayPass.Raise(size);
}

void RenderSystem::DrawCamera(const Camera& camera, base::Vec2i size) {
    const CameraView view = camera.View(size);
    _list.Begin(view, _lightings.empty() ? Light() : *_lightings.back());
    Collect(camera);
    _list.Finish();
    _device->painter.Paint(_list);

    gl::ResetState();
    glEnable(GL_DEPTH_TEST);
    onCameraPass.Raise(view);
}

void RenderSystem::Collect(const Camera& camera) {
    for (Drawable* drawable : _drawables) {
        if (camera.cullingMask.Contains(drawable->object().layer())) drawable->Submit(_list);
    }
    for (const LooseDraw& draw : _looseDraws) {
        const bool isForAnother = draw.camera.identity().isSet() && draw.camera != &camera;
        if (isForAnother || !camera.cullingMask.Contains(draw.layer)) continue;
        for (const base::Mat4& matrix : std::span(_looseMatrices).subspan(draw.firstMatrix, draw.matrixCount)) {
            if (!_list.Sees(draw.mesh->bounds().Transformed(matrix))) continue;
            _list.AddSurface(*draw.mesh, draw.submesh, *draw.material, matrix, base::WHITE, matrix[3]);
        }
    }
}

}  // namespace engine
