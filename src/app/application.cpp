#include "app/application.h"

#include "app/build_info.h"
#include "base/platform.h"
#include "crosspromo/crosspromo.h"
#include "engine/assets/assets.h"
#include "engine/assets/scene_loader.h"
#include "engine/render/image.h"
#include "engine/ui/sprite.h"
#include "engine/window/window.h"
#include "framework/register_types.h"
#include "gameplay/register_types.h"
#include "holegame/hole_game.h"
#include "holegame/ui/ui_debug_screen.h"
#include "rewards/register_types.h"
#include "rewards_ui/register_types.h"

namespace app {
namespace {

constexpr std::string_view FIRST_SCENE = "scenes/main";
constexpr int ICON_WIDTH = 128;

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
    : _device(DeviceOptionsFor(options)),
      _engine(EngineOptionsFor(options)),
      _sandbox(sandbox::SandboxSettings::Load(options.sandboxFile.value_or(""))) {
    RegisterTypes();
    HoleGame::ConnectToFrameworks();
    base::Platform::setDebug(options.isDebug);
    UIDebugScreen::isReachable = options.isDebug;
    if (options.display == engine::Display::Window) {
        engine::Window::current().SetIcon(
            engine::Assets::Load<engine::Sprite>("sprites/app_icon")->Rasterise(ICON_WIDTH));
    }
    _engine.onFrameEnded.Add([this] { _device.EndFrame(); });
    engine::SceneLoader::Load(FIRST_SCENE);
}

// The scene goes first, while everything that its quit hooks use is still there.
Application::~Application() {
    _engine.Quit();
    base::Platform::setDebug(false);
}

void RegisterTypes() {
    engine::RegisterTypes();
    Tessel::RegisterTypes();
    Tessel::CrossPromo::RegisterTypes();
    QAL::RegisterTypes();
    QAL::RegisterGameplayTypes();
    HoleGame::RegisterTypes();
    TavraSDK::RegisterTypes();
    TavraSDK::UI::RegisterTypes();
    sandbox::RegisterTypes();
}

}  // namespace app
