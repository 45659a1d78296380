/*
 * Runs the engine for a test with time and chance under the test's control. The constructor fills
 * the options, seeds the random generator and fixes the wall clock; `Start` then makes the device
 * and, after it, the engine, whose ended frames also end the device's. `RunFor` and `RunUntil`
 * move time through `Step`.
 */
#include "support/engine_test.h"

#include "base/date_time.h"
#include "base/random.h"
#include "engine/assets/scene_loader.h"

namespace test {

EngineTest::EngineTest(base::Vec2i screenSize) {
    _options.screenSize = screenSize;
    _options.assetRoots = {SourceFolder() / "assets", BuildFolder() / "generated/assets",
                           SourceFolder() / "tests/fixtures", folder.path() / "assets"};
    base::Random::Seed(1);
    base::WallClock::Fix(base::DateTime(2026, 3, 14, 12));
    Start();
}

void EngineTest::Start() {
    _device.emplace(device::DeviceOptions{.dataFolder = dataFolder(),
                                          .assetFolder = _options.assetRoots[0],
                                          .version = "1.1.0",
                                          .locale = "en_US.UTF-8",
                                          .opensLinks = opensLinks});
    _engine.emplace(_options);
    _engine->onFrameEnded.Add([this] { _device->EndFrame(); });
}

void EngineTest::Restart() {
    // The engine goes before the device that its frame handler uses. The clock is not fixed again,
    // so it goes on from where the steps brought it.
    _engine.reset();
    _device.reset();
    Start();
}

void EngineTest::AddObjects(std::string_view yaml) {
    engine::DataNode children = engine::DataNode::Parse(yaml, "test");
    children.key = "children";
    engine::SceneLoader::Add({.kind = engine::DataNode::Kind::Map, .children = {children}});
}

void EngineTest::WriteAsset(std::string_view fileName, std::string_view content) {
    folder.Write("assets/" + std::string(fileName), content);
}

void EngineTest::Step(int frames) {
    for (; frames > 0; --frames) {
        // The clock moves first, so that code run within the frame already sees the frame's time.
        base::WallClock::Advance(base::TimeSpan::FromSeconds(FRAME_SECONDS));
        _engine->Step(FRAME_SECONDS);
    }
}

void EngineTest::RunFor(double seconds) { Step(base::RoundToInt(seconds / FRAME_SECONDS)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the first step and after each one: 10 seconds allow 600 steps
    // and 601 checks.
    for (int frames = base::RoundToInt(seconds / FRAME_SECONDS); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

base::Ref<engine::SceneObject> EngineTest::Object(std::string_view path) {
    const auto found = engine::Scene::Find(path, engine::Inactive::Include);
    if (!found) throw base::Error("The scene has no object '{}'", path);
    return found;
}

}  // namespace test
