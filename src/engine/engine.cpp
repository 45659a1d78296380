/*
 * Runs the game frame by frame and owns what a frame needs. `Run` calls `Step` on the real clock;
 * `Step` polls the devices and, unless paused, has `RunFrame` take the systems, the scene's hooks
 * and its routines through their phases in a fixed order. Shutting down has two parts: `Quit`
 * tells the components and destroys the objects while everything still works, and `TearDown` then
 * releases the rest.
 */
#include "engine/engine.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "base/main_queue.h"
#include "base/reflection/type_builder.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_reader.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/system.h"

namespace engine {
namespace {

/// After a stall the simulation falls behind rather than making the next frame slow as well.
constexpr int MAX_PHYSICS_STEPS_PER_FRAME = 5;
constexpr int PAUSED_FRAME_RATE = 10;

Engine* currentEngine = nullptr;
std::atomic<bool> isQuitRequested = false;
bool hasBegunQuitting = false;

void LoadLayerNames() {
    for (const DataNode& entry : Assets::LoadDocument("config/layers").children) {
        int layer = 0;
        DataReader().Read(base::ValueAt(layer), entry);
        entry.Blame([&] { Layers::SetName(layer, entry.key); });
    }
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    if (currentEngine) throw base::Error("The engine is running already");
    currentEngine = this;
    hasBegunQuitting = false;
    Time::_clock = {};
    try {
        RegisterTypes();
        for (const auto& folder : options.assetRoots) Assets::AddRoot(folder);
        LoadLayerNames();
        _scene = std::make_unique<Scene>();
        CreateSystems(options);
    } catch (...) {
        // A constructor that throws gets no destructor call, so what was built so far is taken
        // down here. `_scene` may still be null then.
        TearDown();
        throw;
    }
}

Engine::~Engine() {
    Quit();
    TearDown();
}

void Engine::Quit() {
    // The flag is set before the hooks run, so a hook that calls `Quit` again returns at once.
    if (std::exchange(hasBegunQuitting, true)) return;
    _scene->Broadcast([](Component& component) { component.OnQuit(); });
    onQuit.Raise();
    _scene->DestroyEverything();
}

// The order matters: objects go first, while assets and systems still exist, then the systems from
// last to first, and the scene itself after them. `currentEngine` is cleared last, so that
// `current` works throughout.
void Engine::TearDown() {
    if (_scene) _scene->DestroyEverything();
    base::MainQueue::Clear();
    Assets::ReleaseAll();
    while (!_systems.empty()) _systems.pop_back();
    _scene.reset();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw base::Error("The engine is not running");
    return *currentEngine;
}

template <class... Args>
void Engine::RunPhase(void (System::*phase)(Args...), Args... args) {
    for (const auto& system : _systems) base::Guarded("the engine", nullptr, [&] { (*system.*phase)(args...); });
}

void Engine::Step(double realSeconds) {
    Time::_clock.realTime += realSeconds;
    RunPhase(&System::PollDevice);
    if (!_isPaused) {
        // The first frame does not advance game time, whatever `realSeconds` says, and neither do
        // paused steps.
        if (std::exchange(_hasRunFrame, true)) Time::Advance(realSeconds);
        RunFrame();
    }
    onFrameEnded.Raise();
}

void Engine::RunFrame() {
    // What a click asks for is answered in a later frame, like anything else.
    base::MainQueue::Drain([this] { RunPhase(&System::ReadInput); });
    onFrameBegan.Raise();
    _scene->RunFirstFrames();
    RunPhysicsSteps();
    RunPhase(&System::PrepareTick);
    _scene->RunHook(Scene::Hook::Tick);
    _scene->_routines.Resume(base::RoutinePhase::Update);
    RunPhase(&System::Animate);
    _scene->RunHook(Scene::Hook::LateTick);
    _scene->RunHook(Scene::Hook::ImmediateGui);
    RunPhase(&System::Layout);
    RunPhase(&System::Draw);
    _scene->_routines.Resume(base::RoutinePhase::EndOfFrame);
    _scene->DestroyDoomed();
}

void Engine::RunPhysicsSteps() {
    for (int steps = 0; Time::TakePhysicsStep(); ++steps) {
        // Goes on taking steps without running them, so that they are not left for the next frame:
        // of 8 due steps, 5 run and 3 are dropped.
        if (steps >= MAX_PHYSICS_STEPS_PER_FRAME) continue;
        _scene->RunHook(Scene::Hook::PhysicsTick);
        RunPhase(&System::StepPhysics, Time::fixedDeltaTime());
        _scene->_routines.Resume(base::RoutinePhase::PhysicsStep);
    }
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    // Reading the request also clears it, so a later `Run` starts afresh. A request made before
    // `Run` ends it without a frame.
    while (!isQuitRequested.exchange(false)) {
        const Clock::time_point now = Clock::now();
        Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());

        // Due times follow one another, so that oversleeping does not lower the rate, but never lag behind the clock.
        const int rate = _isPaused ? PAUSED_FRAME_RATE : _targetFrameRate;
        // At 60 frames a second, waking 2 ms late still leaves the next frame due 16.7 ms after
        // the last due time, not 18.7. After a frame of 50 ms the due time is simply now, so no
        // burst of frames follows.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Engine::RequestQuit() { isQuitRequested = true; }

bool Engine::isQuitting() { return hasBegunQuitting; }

void Engine::SetPaused(bool paused) {
    if (std::exchange(_isPaused, paused) == paused) return;
    _scene->Broadcast([paused](Component& component) { component.OnPauseChanged(paused); });
    onPauseChanged.Raise(paused);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_isFocused, focused) == focused) return;
    _scene->Broadcast([focused](Component& component) { component.OnFocusChanged(focused); });
    onFocusChanged.Raise(focused);
}

void Engine::setTargetFrameRate(int framesPerSecond) {
    // `Run` divides by this rate, so zero must not get through.
    if (framesPerSecond <= 0) throw base::Error("Expected a positive frame rate, not {}", framesPerSecond);
    _targetFrameRate = framesPerSecond;
}

}  // namespace engine
