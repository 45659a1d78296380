#include "engine/render/render_system.h"

#include <chrono>

#include "engine/assets/scene_loader.h"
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
/// Through a cover at least this opaque, a jagged edge shows at a quarter of its contrast or less.
constexpr float MIN_COVER_WITHOUT_MULTISAMPLING = 0.75f;
/// Of pictures of the screen without multisampling, after which its multisampled buffers are given back: a screen
/// such as the dashboard stays so for seconds, while a cover that fades over the scene passes in a few frames.
constexpr int PICTURES_BEFORE_RELEASING_SCENE = 30;

}  // namespace

/// All that needs a GL context.
struct RenderSystem::Device {
    gl::MeshPainter painter;
    gl::Resolver resolver;
    std::optional<gl::RenderTarget> screen;
    /// Of one pixel, for rehearsals.
    std::optional<gl::RenderTarget> rehearsal;
    bool isPrepared = false;
    /// Pictures of the screen in a row whose scene was not multisampled.
    int singleScenes = 0;
};

RenderSystem::RenderSystem() {
    currentSystem = this;
    _sceneLoaded = SceneLoader::onLoaded.Add([this] { PrepareScene(); });
    // A window has its GL context from the start, and so the first frame need not make the rest either.
    if (!Window::current().isHeadless()) Prepare();
}

RenderSystem::~RenderSystem() {
    SceneLoader::onLoaded.Remove(_sceneLoaded);
    currentSystem = nullptr;
}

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

void RenderSystem::Prepare() {
    PrepareScreen(Window::current().size());
    if (std::exchange(_device->isPrepared, true)) return;
    // A scene's first picture is resolved as it ends.
    Rehearse(Stage::Scene, [] {});
    onPrepared.Raise();
}

bool RenderSystem::isPrepared() const { return _device && _device->isPrepared; }

void RenderSystem::Rehearse(Stage stage, const std::function<void()>& draw) {
    Device& gpu = device();
    const gl::StateGuard interrupted;
    const DrawStats counted = _stats;
    if (!gpu.rehearsal) gpu.rehearsal.emplace(base::Vec2i(1));
    if (stage == Stage::Scene) {
        gpu.rehearsal->BeginScene(base::CLEAR);
        draw();
        gpu.rehearsal->EndScene(gpu.resolver);
    } else {
        gpu.rehearsal->BeginOverlay(base::CLEAR);
        draw();
    }
    _stats.drawCalls = counted.drawCalls;
    _stats.triangles = counted.triangles;
}

gl::RenderTarget& RenderSystem::PrepareScreen(base::Vec2i size) {
    std::optional<gl::RenderTarget>& screen = device().screen;
    if (!screen || screen->size() != size) screen.emplace(size);
    return *screen;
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

double RenderSystem::DrawAndWait() {
    const auto start = std::chrono::steady_clock::now();
    DrawScreen();
    const std::chrono::duration<double, std::milli> submitted = std::chrono::steady_clock::now() - start;
    glFinish();
    return submitted.count();
}

template <class DrawScene>
Image RenderSystem::Capture(base::Vec2i size, base::Color background, DrawScene drawScene) {
    device();
    const gl::StateGuard interrupted;
    gl::RenderTarget target(size);
    target.BeginScene(background);
    drawScene();
    target.EndScene(_device->resolver);
    return target.ReadPixels();
}

void RenderSystem::DrawInto(RenderTexture& texture, const Camera& camera) {
    device();
    const gl::StateGuard interrupted;
    gl::RenderTarget& target = texture.target();
    target.BeginScene(camera.backgroundColor);
    DrawCamera(camera, target.size(), target.drawsSceneUpsideDown());
    target.EndScene(_device->resolver);
    if (target.multisamples()) ++Graphics::stats().resolvedScenes;
    texture.MarkDrawn();
}

Image RenderSystem::CaptureList(DrawList& list, base::Color background) {
    list.Finish();
    return Capture(list.view().size, background, [&] { _device->painter.Paint(list); });
}

void RenderSystem::DrawScreen() {
    const base::Vec2i size = Window::current().size();
    Graphics::stats() = {};
    Prepare();
    gl::RenderTarget& screen = *_device->screen;

    // An insertion sort: it is stable, and allocates nothing.
    for (auto next = _cameras.begin(); next != _cameras.end(); ++next) {
        std::rotate(std::ranges::upper_bound(_cameras.begin(), next, (*next)->depth, {}, &Camera::depth), next,
                    next + 1);
    }
    for (Camera* camera : _cameras) {
        if (camera->targetTexture) camera->Render();
    }
    onScreenBegins.Raise();

    const bool multisamples = sceneCover < MIN_COVER_WITHOUT_MULTISAMPLING;
    _device->singleScenes = multisamples ? 0 : _device->singleScenes + 1;
    if (_device->singleScenes == PICTURES_BEFORE_RELEASING_SCENE) screen.ReleaseScene();
    bool hasScene = false;
    for (const Camera* camera : _cameras) {
        if (camera->targetTexture) continue;
        const bool clears = camera->clearsColor || !hasScene;
        const auto background = clears ? std::optional(camera->backgroundColor.WithAlpha(1)) : std::nullopt;
        multisamples ? screen.BeginScene(background) : screen.BeginOverlay(background);
        DrawCamera(*camera, size);
        hasScene = true;
    }
    if (hasScene && multisamples) {
        screen.EndScene(_device->resolver);
        ++Graphics::stats().resolvedScenes;
    }

    screen.BeginOverlay(hasScene ? std::nullopt : std::optional(base::BLACK));
    onOverlayPass.Raise(size);
}

void RenderSystem::DrawCamera(const Camera& camera, base::Vec2i size, bool upsideDown) {
    CameraView view = camera.View(size);
    if (upsideDown) {
        view.viewProjection = glm::scale(base::Mat4(), base::Vec3(1, -1, 1)) * view.viewProjection;
        view.upsideDown = true;
    }
    _list.Begin(view, _lightings.empty() ? Light() : *_lightings.back());
    Collect(camera);
    _list.Finish();
    _device->painter.Paint(_list);

    gl::ResetState();
    glEnable(GL_DEPTH_TEST);
    onCameraPass.Raise(view);
}

void RenderSystem::PrepareScene() {
    if (!isPrepared()) return;
    // Those that draw into textures draw into targets of their own kind, and are left to their first picture.
    for (const Camera* camera : _cameras) {
        if (camera->targetTexture) continue;
        _list.Begin(camera->View(Window::current().size()), _lightings.empty() ? Light() : *_lightings.back());
        Collect(*camera);
        _list.Finish();
        Rehearse(Stage::Scene, [this] { _device->painter.Rehearse(_list); });
    }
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
