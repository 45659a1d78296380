#pragma once

#include "base/reflection/type_builder.h"
#include "base/text/strings.h"
#include "engine/assets/asset.h"
#include "engine/scene/wired_event.h"
#include "support/engine_test.h"

namespace test {

struct Recipe : engine::Asset {
    static void Describe(base::TypeBuilder<Recipe>& type) {
        type.Field("servings", &Recipe::servings).Field("side", &Recipe::side);
    }

    int servings = 0;
    base::Shared<Recipe> side;
};

/// Writes "Name.Hook" into a shared trace for each hook, and lets a test act inside one.
class Probe : public engine::Component {
public:
    static void Describe(base::TypeBuilder<Probe>& type) {
        type.Field("number", &Probe::number).Field("other", &Probe::other).Field("targets", &Probe::targets);
        type.Field("recipe", &Probe::recipe).Field("onPoke", &Probe::onPoke).Method("Add", &Probe::Add);
    }

    /// The hooks that ran since the last call, of those that contain `filter`.
    static std::string TakeTrace(std::string_view filter = "") {
        std::erase_if(trace, [&](const std::string& entry) { return !base::Contains(entry, filter); });
        return base::Join(std::exchange(trace, {}), " ");
    }

    void Add(int amount) { number += amount; }

    static inline std::vector<std::string> trace;
    static inline std::map<std::string, std::function<void(Probe&)>> actions;

    int number = 0;
    base::Ref<Probe> other;
    std::vector<base::Ref<engine::SceneObject>> targets;
    base::Shared<Recipe> recipe;
    engine::WiredEvent<int> onPoke;

private:
    void Note(const std::string& hook) {
        trace.push_back(name() + "." + hook);
        if (const auto action = actions.extract(trace.back())) action.mapped()(*this);
    }

    void OnCreate() override { Note("Create"); }
    void OnActivate() override { Note("Activate"); }
    void OnFirstFrame() override { Note("First"); }
    void PhysicsTick() override { Note("Physics"); }
    void Tick() override { Note("Tick"); }
    void LateTick() override { Note("Late"); }
    void OnDeactivate() override { Note("Deactivate"); }
    void OnDispose() override { Note("Dispose"); }
    void OnPauseChanged(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnQuit() override { Note("Quit"); }
};

/// Each test begins with an empty trace and no actions, whatever the last one left.
class ProbeTest : public EngineTest {
protected:
    ProbeTest() {
        base::Register<Probe, Recipe>();
        Probe::trace.clear();
        Probe::actions.clear();
    }
};

}  // namespace test
