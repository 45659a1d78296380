#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device/device.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace test {

constexpr double FRAME_SECONDS = 1.0 / 60;

/// A headless engine with an empty scene and a fixed seed. Assets are looked for among those that the test writes,
/// then in tests/fixtures, then in the game's own.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(base::Vec2i screenSize = {});

    /// Adds objects to the scene; `yaml` is what stands under a scene file's `children`.
    void AddObjects(std::string_view yaml);
    /// Makes a file, named with its extension, loadable as an asset.
    void WriteAsset(std::string_view fileName, std::string_view content);

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until the condition holds; false when it has not after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Quits, and starts a new engine with an empty scene on the same saved data.
    void Restart();

    std::filesystem::path dataFolder() const { return folder.path() / "data"; }

    /// The object with this name or path, active or not. Throws when there is none.
    static base::Ref<engine::SceneObject> Object(std::string_view path);
    template <class T>
    static base::Ref<T> Get(std::string_view path) {
        return Object(path)->GetComponent<T>();
    }

    LogCapture log;
    TempFolder folder;
    /// Owns the test's handlers on static events, which outlive the test: they go with it.
    base::Object subscriber;
    /// Whether `device::Links::Open` starts the system's opener; it counts from the next `Restart`.
    bool opensLinks = false;

private:
    void Start();

    engine::EngineOptions _options;
    std::optional<device::Device> _device;
    std::optional<engine::Engine> _engine;
};

}  // namespace test
