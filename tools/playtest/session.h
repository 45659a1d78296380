#pragma once

#include <optional>

#include "app/application.h"

namespace playtest {

constexpr double FRAME_SECONDS = 1.0 / 60;

/// The real application without a window, on a simulated clock.
class Session {
public:
    explicit Session(const app::ApplicationOptions& options);

    /// Runs one frame. Throws when an exception has reached the frame loop.
    void Step();
    void RunFor(double seconds);
    /// Quits as a player would, and checks that nothing went wrong on the way out.
    void Quit();

    engine::Engine& engine() { return _application->engine(); }

private:
    std::optional<app::Application> _application;
};

}  // namespace playtest
