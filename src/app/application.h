#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/thread.h"
#include "device/device.h"
#include "engine/engine.h"
#include "sandbox/sandbox.h"
#include "service_layer/service_layer.h"

namespace app {

struct ApplicationOptions {
    engine::Display display = engine::Display::Headless;
    base::Vec2i screenSize;
    std::filesystem::path dataFolder;
    /// Entries that override config/sandbox.yaml.
    std::optional<std::filesystem::path> sandboxFile;
    /// The link that the game is opened with, or empty.
    std::string link;
    /// The developers' debug mode (`base::Platform::isDebug`): the cheats screen, and the services' tracing.
    bool isDebug = false;
    /// False leaves the rewards client, its screens and cross-promotion out: the game alone, against which the
    /// benchmark measures them. Types are registered for the whole process, so only its first application may.
    bool rewardsAndCrossPromo = true;
};

/// The whole game: starts every layer from the bottom up, loads the first scene, and stops them in reverse. Its layers'
/// threads use statics, so it must be destroyed before the process ends; one that is not is an error (`ExitGuard`).
class Application {
public:
    explicit Application(const ApplicationOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    engine::Engine& engine() { return _engine; }
    sandbox::Sandbox& standIns() { return _sandbox; }

private:
    base::ExitGuard _running{"the game (an app::Application that was never destroyed)"};
    device::Device _device;
    engine::Engine _engine;
    sandbox::Sandbox _sandbox;
    Tessel::ServiceLayer _services;
};

/// Enters the types of every layer into the registry; cross-promotion's only with `crossPromo`, as its service starts
/// wherever its type is known.
void RegisterTypes(bool crossPromo = true);

}  // namespace app
