/*
 * Checks when a component's hooks run, how destruction, loading, cloning and reparenting treat a
 * scene, and how the clock and routines behave. A test writes a small scene as YAML text, steps
 * the engine and compares the trace that Probe keeps in static storage. TakeTrace empties that
 * trace, so an expectation covers just what happened since the call before. Actions keyed by a
 * trace entry run once, in the middle of that hook.
 */
#include "base/future.h"
#include "base/main_queue.h"
#include "engine/assets/scene_loader.h"
#include "engine/scene/waits.h"
#include "probe.h"
#include "support/near.h"

namespace test {
namespace {

using base::Ref;
using base::Vec3;
using engine::SceneObject;
using engine::Time;

using LifeCycle = ProbeTest;

TEST_F(LifeCycle, HooksRunInSceneOrderPhaseByPhase) {
    // Off is inactive and gets no hook yet, while C sits on an active object but is disabled, so
    // it is created without being activated.
    AddObjects(R"(
        A: {children: {B: {Probe: }, Off: {active: false, Probe: }}, Probe: }
        C: {Probe: {enabled: false}})");
    EXPECT_EQ(Probe::TakeTrace(), "A.Create A.Activate B.Create B.Activate C.Create");
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "A.First B.First A.Tick B.Tick A.Late B.Late");
    EXPECT_EQ(Time::time(), 0);

    // SetActive runs its hooks before it returns, so these three entries come ahead of the frame's
    // own. In the frame, Off catches up on its first-frame hook before the physics tick.
    Object("Off")->SetActive(true);
    Object("B")->SetActive(false);
    engine::Engine::current().Step(0.03);
    EXPECT_EQ(Probe::TakeTrace(),
              "Off.Create Off.Activate B.Deactivate Off.First A.Physics Off.Physics A.Tick Off.Tick A.Late Off.Late");

    Object("B")->SetActive(true);
    Step();
    EXPECT_EQ(Probe::TakeTrace("Tick"), "A.Tick B.Tick Off.Tick");
    Restart();
    EXPECT_THAT(Probe::TakeTrace(), testing::StartsWith("A.Quit B.Quit Off.Quit C.Quit A.Deactivate"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameUnlessItIsImmediate) {
    AddObjects("{A: {Probe: , children: {Never: {active: false, Probe: }}}, B: {Probe: }, C: {Probe: }}");
    const Ref<Probe> a = Get<Probe>("A");
    const Ref<Probe> b = Get<Probe>("B");
    Step();
    Probe::TakeTrace();

    Probe::actions["A.Tick"] = [](Probe& self) {
        self.object().Destroy();
        self.object().Destroy();
    };
    Probe::actions["B.Tick"] = [&](Probe& self) {
        Object("C")->DestroyImmediate();
        self.object().DestroyImmediate();
        EXPECT_TRUE(a);
        EXPECT_FALSE(b);
        // b is already empty here, but the component's memory has to last until its hook returns.
        self.number = 1;
    };
    Step();
    EXPECT_EQ(Probe::TakeTrace(),
              "A.Tick B.Tick C.Deactivate C.Dispose B.Deactivate B.Dispose A.Late A.Deactivate A.Dispose");
    EXPECT_THROW(a->Add(1), base::AbsentError);
}

TEST_F(LifeCycle, AnExceptionEndsOneHookAndNamesItsObject) {
    AddObjects("{Top: {children: {A: {Probe: }}}, B: {Probe: }}");
    // other was never set, so using it throws inside the hook. Just this Tick is lost: B still
    // ticks and A still gets Late.
    Probe::actions["A.Tick"] = [](Probe& self) { self.other->Add(1); };
    Step();
    EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("A.Tick B.Tick A.Late B.Late"));
    EXPECT_EQ(log.TakeErrors("Tick of test::Probe on Top/A: The test::Probe that was used is not set"), 1);
}

TEST_F(LifeCycle, OnlyPersistentObjectsSurviveALoad) {
    WriteAsset("scenes/next.yaml", "children: {New: {Probe: }}");
    AddObjects("{Kept: {Probe: }, Old: {Probe: }}");
    Object("Kept")->MarkPersistent();
    // The listener writes into the hooks' trace, which shows that it is called after the old
    // objects are gone and the new ones are active.
    engine::SceneLoader::onLoaded.Add(&subscriber, [] { Probe::trace.emplace_back("loaded"); });
    Probe::TakeTrace();

    engine::SceneLoader::Load("scenes/next");
    EXPECT_EQ(Probe::TakeTrace(), "Old.Deactivate Old.Dispose New.Create New.Activate loaded");
    EXPECT_TRUE(engine::Scene::Find("Kept"));
}

TEST_F(LifeCycle, ACloneRefersToItsOwnPartsAndIsPlacedBeforeItsHooksRun) {
    WriteAsset("data/soup.yaml", "Recipe: {servings: 2}");
    AddObjects(R"(
        Outside:
        Pot:
          Probe: {other: Lid, targets: [Lid, Outside], recipe: data/soup, onPoke: [Lid.Add]}
          children: {Lid: {Probe: }})");
    const Ref<Probe> original = Get<Probe>("Pot");
    int listenerCalls = 0;
    original->onPoke.Add([&] { ++listenerCalls; });
    Vec3 createdAt;
    Probe::actions["Pot(Clone).Create"] = [&](Probe& self) { createdAt = self.object().position(); };

    const Ref<Probe> clone = Instantiate(original, Vec3(1, 2, 3), base::Quat());
    EXPECT_EQ(createdAt, Vec3(1, 2, 3));
    // Lid lies inside the copied tree and is replaced by the clone's own, while Outside is kept.
    // Raising the clone's event therefore adds 4 to its own Lid, and the listener added in code is
    // not copied.
    EXPECT_THAT(clone->targets, testing::ElementsAre(Object("Pot(Clone)/Lid"), Object("Outside")));
    EXPECT_EQ(clone->recipe, original->recipe);
    clone->onPoke.Raise(4);
    EXPECT_EQ(clone->other->number, 4);
    EXPECT_EQ(original->other->number, 0);
    EXPECT_EQ(listenerCalls, 0);
}

TEST_F(LifeCycle, ReparentingKeepsTheChosenPoseAndRefusesALoop) {
    AddObjects("{Shelf: {position: [1, 0, 0], rotation: [0, 90, 0], scale: [2, 1, 4]}, Jar: {position: [5, 1, 0]}}");
    const Ref<SceneObject> jar = Object("Jar");
    jar->SetParent(Object("Shelf"));
    EXPECT_THAT(jar->position(), Near(Vec3(5, 1, 0)));
    // Jar is 4 along world x from the shelf, whose local z axis points there after the turn of 90
    // degrees. Divided by the z scale of 4, that gives a local z of 1.
    EXPECT_THAT(jar->localPosition(), Near(Vec3(0, 1, 1)));
    EXPECT_THAT(jar->forward(), Near(base::FORWARD));
    EXPECT_THAT(jar->lossyScale(), Near(Vec3(1)));
    EXPECT_THROW(Object("Shelf")->SetParent(jar), base::Error);

    jar->SetParent(nullptr, engine::Keep::LocalPose);
    EXPECT_THAT(jar->position(), Near(Vec3(0, 1, 1)));
}

using Clock = ProbeTest;

TEST_F(Clock, AStallOrAPauseMovesOnlyRealTimeInFull) {
    AddObjects("A: {Probe: }");
    Step();
    engine::Engine& engine = engine::Engine::current();
    Time::setTimeScale(2);
    // The 30 s are cut to MAX_DELTA_TIME before the time scale doubles them.
    engine.Step(30);
    EXPECT_FLOAT_EQ(Time::time(), 2 * Time::MAX_DELTA_TIME);
    EXPECT_EQ(Probe::TakeTrace("Physics"), "A.Physics A.Physics A.Physics A.Physics A.Physics");

    engine.SetPaused(false);
    engine.SetPaused(true);
    engine.Step(30);
    engine.SetPaused(false);
    EXPECT_EQ(Probe::TakeTrace(), "A.Pause A.Resume");
    const Time::Hold hold;
    Step();
    EXPECT_FLOAT_EQ(Time::time(), 2 * Time::MAX_DELTA_TIME);
    EXPECT_GT(Time::realtimeSinceStartup(), 60);
}

TEST_F(Clock, RepeatingCallsDoNotDrift) {
    AddObjects("A: {Probe: }");
    int calls = 0;
    const base::RoutineHandle handle = Get<Probe>("A")->InvokeRepeating([&] { ++calls; }, 0.11f, 0.11f);
    // Call 100 is due at 100 * 0.11 = 11.0 s and call 101 at 11.11 s. Timing each call from the
    // frame that ran the last one would add up the rounding and come out short.
    RunFor(11.05);
    EXPECT_EQ(calls, 100);
    handle.Stop();
    RunFor(1);
    EXPECT_EQ(calls, 100);
}

base::Task<int> Doubled(base::Future<int> answer) {
    const int value = co_await answer;
    if (value < 0) throw base::Error("negative");
    co_return value * 2;
}

// Parameters are taken by value because the routine outlives the call that starts it. Its frame
// owns the copies, and the unnamed pointer shows when that frame is freed.
base::Routine AddAnswer(Ref<Probe> probe, base::Future<int> answer, std::shared_ptr<int> /*keptAlive*/) {
    probe->number = 1;
    const int doubled = co_await Doubled(answer);
    co_await engine::Seconds(1);
    probe->Add(doubled);
}

using Routines = ProbeTest;

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndGetResultsAndErrors) {
    AddObjects("A: {Probe: }");
    const Ref<Probe> probe = Get<Probe>("A");
    const base::Future<int> good;
    const base::Future<int> bad;
    probe->Start(AddAnswer(probe, bad, nullptr));
    probe->Start(AddAnswer(probe, good, nullptr));
    EXPECT_EQ(probe->number, 1);

    // The one-second wait starts once this posted work has run. By 1.1 s the good routine has
    // added 2 * 20 to the 1, giving 41, and the bad one has ended in a logged error before its
    // Add.
    base::MainQueue::Post([&] {
        good.Complete(20);
        bad.Complete(-1);
    });
    RunFor(0.9);
    EXPECT_EQ(probe->number, 1);
    RunFor(0.2);
    EXPECT_EQ(probe->number, 41);
    EXPECT_EQ(log.TakeErrors("a routine of test::Probe on A: negative"), 1);
}

TEST_F(Routines, EndWithTheirOwnerAndFreeWhatTheyHold) {
    AddObjects("A: {Probe: }");
    const Ref<Probe> probe = Get<Probe>("A");
    const base::Future<int> answer;
    const auto held = std::make_shared<int>();
    const base::RoutineHandle handle = probe->Start(AddAnswer(probe, answer, held));
    probe->Invoke([&] { probe->object().DestroyImmediate(); }, 0);

    Step(2);
    EXPECT_FALSE(handle.isRunning());
    // Just the test's own pointer is left, so the routine's frame is gone. Completing the answer
    // now must wake nobody.
    EXPECT_EQ(held.use_count(), 1);
    answer.Complete(1);
    RunFor(2);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(LifeCycle, AComponentNamedOnlyAtRunTimeComesFromTheRegistry) {
    AddObjects("Chest: {Probe: {number: 1}}");
    const Ref<SceneObject> chest = Object("Chest");
    Probe::TakeTrace();
    // A type is found by its bare name or with its namespace joined by a dot, and its hooks run
    // before AddComponent returns.
    for (const std::string_view name : {"Probe", "test.Probe"}) {
        const Ref<engine::Component> added = chest->AddComponent(name);
        EXPECT_NE(dynamic_cast<Probe*>(added.get()), nullptr) << name;
        EXPECT_EQ(Probe::TakeTrace(), "Chest.Create Chest.Activate") << name;
    }
    EXPECT_EQ(chest->GetComponents<Probe>().size(), 3U);

    const std::pair<std::string_view, std::string_view> refused[] = {
        {"Chest", "There is no type named 'Chest' to add as a component to Chest"},
        {"", "There is no type named ''"},
        {"Recipe", "Recipe is no component that can be made"},
        {"Collider", "Collider is no component that can be made"},
    };
    for (const auto& [name, message] : refused) {
        try {
            chest->AddComponent(name);
            ADD_FAILURE() << name << " was added";
        } catch (const base::Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message)) << name;
        }
    }
    // One Probe came from the scene and two were added: a refused name leaves nothing behind.
    EXPECT_EQ(chest->componentCount(), 3);
}

}  // namespace
}  // namespace test
