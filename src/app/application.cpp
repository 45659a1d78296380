/*
 * Starts the whole game from one set of options and takes it down again. The member initialisers
 * bring up the device, the engine, the sandbox and the services in that order. The constructor
 * body then registers the types, connects the game to the frameworks, sets debug mode and loads
 * the first scene last, once all of that is in place. The destructor quits the engine, and the
 * members then go in reverse order of declaration.
 */
#include "app/application.h"

#include "app/build_info.h"
#include "base/platform.h"
#include "base/reflection/type_registry.h"
#include "crosspromo/cross_promo_service.h"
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
constexpr std::string_view GAME_ALONE = "scenes/game_alone";
constexpr int ICON_WIDTH = 128;

device::DeviceOptions DeviceOptionsFor(const ApplicationOptions& options) {
    // AssetRoots() gives one folder or two and never an empty list, so front() always has an
    // element.
    return {.dataFolder = options.dataFolder,
            .assetFolder = AssetRoots().front(),
            .version = std::string(Version()),
            .launchLink = options.link,
            .opensLinks = options.display == engine::Display::Window};
}

engine::EngineOptions EngineOptionsFor(const ApplicationOptions& options) {
    // The title comes from the device's static options, so the device must be constructed before
    // this runs; _device is declared ahead of _engine, which guarantees it.
    return {.display = options.display,
            .title = device::Device::options().productName,
            .screenSize = options.screenSize,
            .assetRoots = AssetRoots()};
}

/// The first scene with the changes of `GAME_ALONE` laid over it.
engine::DataNode GameAloneScene() {
    engine::DataNode scene = engine::Assets::LoadDocument(FIRST_SCENE);
    const engine::DataNode& changes = engine::Assets::LoadDocument(GAME_ALONE);
    // Only the children of the second document are taken, and they follow the first scene's own.
    scene.children.insert(scene.children.end(), changes.children.begin(), changes.children.end());
    return scene;
}

}  // namespace

Application::Application(const ApplicationOptions& options)
    : _device(DeviceOptionsFor(options)),
      _engine(EngineOptionsFor(options)),
      _sandbox(sandbox::SandboxSettings::Load(options.sandboxFile.value_or(""))) {
    // Comes before RegisterTypes because registration lasts for the whole process. A throw here
    // destroys the members already built, but ~Application does not run.
    if (!options.rewardsAndCrossPromo && base::TypeRegistry::Find(typeid(Tessel::CrossPromo::CrossPromoService))) {
        throw base::Error("cross-promotion cannot be left out: an earlier application of this process registered it");
    }
    RegisterTypes(options.rewardsAndCrossPromo);
    HoleGame::ConnectToFrameworks();
    base::Platform::setDebug(options.isDebug);
    UIDebugScreen::isReachable = options.isDebug;
    if (options.display == engine::Display::Window) {
        engine::Window::current().SetIcon(
            engine::Assets::Load<engine::Sprite>("sprites/app_icon")->Rasterise(ICON_WIDTH));
    }
    // The handler holds this; _device is declared before _engine and so is destroyed after it.
    _engine.onFrameEnded.Add([this] { _device.EndFrame(); });
    if (options.rewardsAndCrossPromo) {
        engine::SceneLoader::Load(FIRST_SCENE);
    } else {
        engine::SceneLoader::Load(GameAloneScene());
    }
}

// The scene goes first, while everything that its quit hooks use is still there.
Application::~Application() {
    _engine.Quit();
    base::Platform::setDebug(false);
}

void RegisterTypes(bool crossPromo) {
    engine::RegisterTypes();
    Tessel::RegisterTypes();
    if (crossPromo) Tessel::CrossPromo::RegisterTypes();
    QAL::RegisterTypes();
    QAL::RegisterGameplayTypes();
    HoleGame::RegisterTypes();
    TavraSDK::RegisterTypes();
    TavraSDK::UI::RegisterTypes();
    sandbox::RegisterTypes();
}

}  // namespace app
