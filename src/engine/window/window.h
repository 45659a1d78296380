#pragma once

#include <string>

#include "base/event.h"
#include "base/math/vector.h"
#include "engine/system.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct EngineOptions;
class Image;

/// The desktop window and its GL context, for the engine's own use. Headless there is neither, until something has to
/// be drawn.
class Window final : public System {
public:
    explicit Window(const EngineOptions& options);
    ~Window() override;

    static Window& current();

    bool isHeadless() const { return _isHeadless; }
    /// In pixels.
    base::Vec2i size() const { return _size; }
    void Resize(base::Vec2i size);
    float dotsPerInch() const;
    /// Turns the position of a mouse event (points, y down) into screen pixels (y up).
    base::Vec2 ToScreen(base::Vec2 windowPoint) const;
    base::Vec2 ToWindow(base::Vec2 screenPoint) const;
    void SetIcon(const Image& icon);

    /// Makes sure that GL calls can be made. Throws an error that says what is missing when they cannot.
    void RequireGl();
    void Present();

    void PollDevice() override;

    /// Every event of the desktop, also while the application is paused.
    base::Event<const SDL_Event&> onEvent;

private:
    void Open();
    void Close();
    void HandleWindowEvent(const SDL_Event& event);
    /// Without a window, the keyboard is a driver's, which puts its events in the queue.
    void PollTyping();
    void ReadSize();
    void ApplySize(base::Vec2i size);

    std::string _title;
    base::Vec2i _size;
    float _pixelsPerPoint = 1;
    bool _isHeadless;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
