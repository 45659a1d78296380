#pragma once

#include <optional>

#include "app/application.h"
#include "engine/ui/ui_driver.h"
#include "playtest/frame_meter.h"

namespace playtest {

constexpr double FRAME_SECONDS = 1.0 / 60;

/// The real application without a window, on a simulated clock.
class Session {
public:
    /// `networkPatience`: real seconds that a frame waits for the answers on the wire, so that simulated time keeps in
    /// step with the network; 0 runs the frames as a real game does.
    explicit Session(const app::ApplicationOptions& options, double networkPatience = 1);

    /// Runs one frame. Throws when an exception has reached the frame loop.
    void Step();
    void RunFor(double seconds);
    /// False when `isDone` still does not hold after `seconds`.
    bool RunUntil(const std::function<bool()>& isDone, double seconds);
    /// Quits as a player would, and checks that nothing went wrong on the way out.
    void Quit();

    engine::Engine& engine() { return _application->engine(); }
    sandbox::SandboxSettings& standIns() { return _application->standIns().settings(); }
    const engine::UiDriver& ui() const { return _ui; }

    /// While there is one, every frame is drawn and timed.
    std::optional<FrameMeter> meter;
    /// When set, run before and after each frame: a cheat, or a probe.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    double _networkPatience;
    std::optional<app::Application> _application;
    engine::UiDriver _ui{[this] { Step(); }, FRAME_SECONDS};
};

}  // namespace playtest
