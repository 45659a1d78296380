#include "app/application.h"

#include "app/build_info.h"
#include "engine/assets/scene_loader.h"

namespace app {
namespace {

constexpr std::string_view FIRST_SCENE = "scenes/main";

device::DeviceOptions DeviceOptionsFor(const ApplicationOptions& options) {
    return {.dataFolder = options.dataFolder,
            .assetFolder = AssetRoots().front(),
            .version = std::string(Version()),
            .launchLink = options.link,
            .opensLinks = options.display == engine::Display::Window};
}

engine::EngineOptions EngineOptionsFor(const ApplicationOptions& options) {
    return {.display = options.display,
            .title = device::Device::options().productName,
            .screenSize = options.screenSize,
            .assetRoots = AssetRoots()};
}

}  // namespace

Application::Application(const ApplicationOptions& options)
    : _device(DeviceOptionsFor(options)), _engine(EngineOptionsFor(options)) {
    RegisterTypes();
    _engine.onFrameEnded.Add([this] { _device.EndFrame(); });
    engine::SceneLoader::Load(FIRST_SCENE);
}

// The scene goes first, while everything that its quit hooks use is still there.
Application::~Application() { _engine.Quit(); }

void RegisterTypes() {
    engine::RegisterTypes();
}

}  // namespace app
