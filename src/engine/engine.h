#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/math/vector.h"

namespace engine {

class Scene;
class System;

enum class Display {
    /// No window and no sound. Frames are laid out, but drawn only when a picture is asked for.
    Headless,
    Window,
};

struct EngineOptions {
    Display display = Display::Headless;
    std::string title;
    /// In pixels. Zero picks a portrait window that fits the desktop, or 540 x 960 when headless.
    base::Vec2i screenSize;
    /// Later folders are searched first.
    std::vector<std::filesystem::path> assetRoots;
};

/// The frame loop, and the owner of the scene and the subsystems. One exists at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    /// Runs one frame, `realSeconds` after the last.
    void Step(double realSeconds);
    /// Runs frames on the real clock, at the target rate, until a quit is requested.
    void Run();

    /// Runs the quit hooks and destroys every object. The destructor does so if nobody has.
    void Quit();
    /// Ends `Run` after this frame. Safe in a signal handler.
    static void RequestQuit();
    /// True from the quit hooks on, while everything is being taken down.
    static bool isQuitting();

    /// While paused, no frames run. Components hear of changes only.
    void SetPaused(bool paused);
    bool isPaused() const { return _isPaused; }
    void SetFocused(bool focused);
    bool isFocused() const { return _isFocused; }

    int targetFrameRate() const { return _targetFrameRate; }
    void setTargetFrameRate(int framesPerSecond);

    /// For listeners that are no components. The first is raised after the main-thread queue has been drained, and the
    /// second last of all, also while paused.
    base::Event<> onFrameBegan;
    base::Event<> onFrameEnded;
    base::Event<bool> onPauseChanged;
    base::Event<bool> onFocusChanged;
    base::Event<> onQuit;

private:
    void CreateSystems(const EngineOptions& options);
    void RunFrame();
    void RunPhysicsSteps();
    template <class... Args>
    void RunPhase(void (System::*phase)(Args...), Args... args);
    void TearDown();

    std::unique_ptr<Scene> _scene;
    std::vector<std::unique_ptr<System>> _systems;
    int _targetFrameRate = 60;
    bool _hasRunFrame = false;
    bool _isPaused = false;
    bool _isFocused = true;
};

/// Enters the engine's components and assets into the type registry.
void RegisterTypes();

}  // namespace engine
