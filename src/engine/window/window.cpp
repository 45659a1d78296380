/*
 * Owns the SDL window and its GL context, keeps the screen's size in pixels and passes on events.
 * With a display, the constructor opens the window at once; headless it only settles a size, and
 * `RequireGl` opens a tiny window once something must be drawn. New sizes, whether from the
 * desktop or from a headless `Resize`, go through `ApplySize`, which raises `Screen::onResized`.
 */
#include "engine/window/window.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "device/clipboard.h"
#include "engine/engine.h"
#include "engine/render/gl/handle.h"
#include "engine/render/image.h"
#include "engine/window/screen.h"

namespace engine {
namespace {

using base::Vec2i;

const Vec2i HEADLESS_SIZE{540, 960};
const Vec2i MIN_WINDOW_SIZE{180, 240};
/// Leaves room for the title bar and for panels that the desktop does not report.
constexpr float SHARE_OF_DESKTOP_HEIGHT = 0.9f;
constexpr float DOTS_PER_INCH_OF_POINTS = 160;

Window* currentWindow = nullptr;

/// Software GL frees megabytes of scratch memory after every frame. Handing that back to the kernel each time makes
/// drawing three times slower.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // 256 << 20 is 268,435,456 bytes, or 256 MiB.
    constexpr int KEPT_BYTES = 256 << 20;
    mallopt(M_TRIM_THRESHOLD, KEPT_BYTES);
#endif
}

Vec2i PortraitSizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return HEADLESS_SIZE;
    const int height = base::FloorToInt(static_cast<float>(desktop.h) * SHARE_OF_DESKTOP_HEIGHT);
    // Multiplying first keeps the integer ratio from collapsing to 0. A usable height of 1055
    // gives 949, and 949 * 540 / 960 gives a width of 533.
    return {height * HEADLESS_SIZE.x / HEADLESS_SIZE.y, height};
}

/// Without a desktop SDL falls back to a driver that shows nothing, and the game would run unseen.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint was asked for, so it is no fallback. This also lets the headless
    // start pass.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Once for the process. It is never shut down, because GL drivers leak what they hold when they are unloaded.
void StartVideo(bool isHeadless) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    KeepFreedMemory();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL picks its driver during initialisation, so this must come first. The override priority
    // wins over a driver set in the environment.
    if (isHeadless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw base::Error("No display can be opened: {}", SDL_GetError());
    if (FellBackToInvisibleDriver()) {
        // Undone so that a later attempt does not take the early return above and carry on with
        // the invisible driver.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw base::Error("No display can be opened: the game needs an X11 or Wayland desktop");
    }
}

std::string ReadClipboard() {
    // SDL allocates the text, so it has to go back through `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

Window::Window(const EngineOptions& options)
    : _title(options.title), _size(options.screenSize), _isHeadless(options.display == Display::Headless) {
    if (!_isHeadless) {
        Open();
    } else if (_size == Vec2i()) {
        _size = HEADLESS_SIZE;
    }
    // Set last, so a failed `Open` leaves no pointer to a half-built window, and the first
    // `ReadSize` raises no resize event.
    currentWindow = this;
}

Window::~Window() {
    if (_window) Close();
    currentWindow = nullptr;
}

Window& Window::current() {
    if (!currentWindow) throw base::Error("There is no screen while no engine runs");
    return *currentWindow;
}

void Window::Open() {
    StartVideo(_isHeadless);
    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would have no effect.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Pictures are drawn into targets of our own, and the window only shows a copy.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The headless window is a mere holder for the context. `_size` keeps the size of the screen,
    // whatever this one measures.
    const Vec2i size = _isHeadless ? Vec2i(1) : _size == Vec2i() ? PortraitSizeForDesktop() : _size;
    _window = SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        // Copied before `Close`, whose own SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        Close();
        throw base::Error(
            "Drawing needs OpenGL ES 3.1, which is not available ({}). Install a graphics driver; on Debian the "
            "packages libgles2, libegl1 and libgl1-mesa-dri also work without a graphics card.",
            reason);
    }
    SDL_GL_LoadLibrary(nullptr);  // Keeps the driver loaded beyond this window.
    if (_isHeadless) return;

    SDL_SetWindowMinimumSize(_window, MIN_WINDOW_SIZE.x, MIN_WINDOW_SIZE.y);
    SDL_GL_SetSwapInterval(1);
    // The real size in pixels replaces the requested one, which was in points and may differ on a
    // dense display.
    ReadSize();
    device::Clipboard::Connect({ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
}

void Window::Close() {
    if (!_isHeadless) device::Clipboard::Connect({});
    gl::Handle::ForgetAll();
    // The context goes before its window. Exchanging with null lets `Close` run on a half-opened
    // window, and lets `RequireGl` see that there is no context.
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}

void Window::RequireGl() {
    if (!_context) Open();
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

void Window::Resize(Vec2i size) {
    if (size.x <= 0 || size.y <= 0) throw base::Error("A screen cannot be {} x {} pixels", size.x, size.y);
    if (_isHeadless) return ApplySize(size);
    // SDL counts in points: at 2 pixels per point, 1080 x 1920 pixels become 540 x 960. `_size`
    // follows later, when the size event reaches `ReadSize`.
    const Vec2i points = base::Vec2(size) / _pixelsPerPoint;
    SDL_SetWindowSize(_window, points.x, points.y);
}

float Window::dotsPerInch() const { return DOTS_PER_INCH_OF_POINTS * _pixelsPerPoint; }

base::Vec2 Window::ToScreen(base::Vec2 windowPoint) const {
    // With a height of 1920 and 2 pixels per point, the window point (100, 200) becomes (200,
    // 1520). `ToWindow` reverses this.
    return {windowPoint.x * _pixelsPerPoint, static_cast<float>(_size.y) - windowPoint.y * _pixelsPerPoint};
}

base::Vec2 Window::ToWindow(base::Vec2 screenPoint) const {
    return base::Vec2(screenPoint.x, static_cast<float>(_size.y) - screenPoint.y) / _pixelsPerPoint;
}

void Window::SetIcon(const Image& icon) {
    if (!_isHeadless) SDL_SetWindowIcon(_window, icon.AsSurface().get());
}

void Window::PollDevice() {
    if (_isHeadless) return PollTyping();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Engine::RequestQuit();
        // Handled before the event is raised, so listeners already find the new size.
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
        onEvent.Raise(event);
    }
}

void Window::PollTyping() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    // Takes only keyboard and text events and leaves others queued. Unlike `SDL_PollEvent`, it
    // does not pump the desktop for new ones.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_TEXTEDITING_EXT) > 0;) {
        onEvent.Raise(event);
    }
}

// Focus is assumed until it is lost, because without a window manager none is ever given.
void Window::HandleWindowEvent(const SDL_Event& event) {
    Engine& engine = Engine::current();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadSize();
        case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return engine.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
        default: return;
    }
}

void Window::ReadSize() {
    Vec2i points;
    Vec2i pixels;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    // Keeps the last good size when a measure is zero, which also avoids dividing by zero below.
    if (points.x <= 0 || pixels.x <= 0 || pixels.y <= 0) return;
    _pixelsPerPoint = static_cast<float>(pixels.x) / static_cast<float>(points.x);
    ApplySize(pixels);
}

void Window::ApplySize(Vec2i size) {
    // The new size is stored before the event is raised, so listeners that ask for it get the new
    // one. An unchanged size raises nothing.
    if (std::exchange(_size, size) != size && currentWindow) Screen::onResized.Raise();
}

}  // namespace engine
