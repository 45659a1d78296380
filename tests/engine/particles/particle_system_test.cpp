/*
 * Runs particle systems for simulated time and checks how many particles they hold, when an effect
 * counts as over and how a particle ages. The scenes are YAML text, and the expected counts follow
 * from their burst times, rates and lifetimes.
 */
#include "engine/particles/particle_system.h"

#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using Particles = test::EngineTest;

/// Does what a pool does, and at once takes the effect out again.
struct Replayer : Component {
    void OnParticlesStopped() override {
        object().SetActive(false);
        // Switching the object off and on inside the callback starts the effect again while its
        // stop is still being reported. The second stop leaves it off, so the replay ends there.
        if (++stops < 2) object().SetActive(true);
    }

    int stops = 0;
};

TEST_F(Particles, BurstsAndRatesRepeatWithTheLoopUpToTheLimit) {
    AddObjects(
        "Fx: {ParticleSystem: {loop: true, duration: 0.5, rate: 10, bursts: [[0, 5], [0.25, 2]], lifetime: 9, "
        "maxParticles: 40}}");
    const auto system = Get<ParticleSystem>("Fx");
    RunFor(0.2);
    // The burst at 0 gives 5, and a rate of 10 has given one more before 0.2 seconds are full.
    EXPECT_EQ(system->particleCount(), 5 + 1);
    RunFor(0.75);
    // At 0.95 seconds two loops have fired both bursts, at 0, 0.25, 0.5 and 0.75, and the rate has
    // added 9: 14 + 9 = 23. With a lifetime of 9 none has died.
    EXPECT_EQ(system->particleCount(), 2 * 7 + 9);
    RunFor(3);
    EXPECT_EQ(system->particleCount(), 40);
    system->Stop();
    // Stop ends the emission, but the system counts as playing until its last particle has died.
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(RunUntil([&] { return !system->isPlaying(); }));
}

TEST_F(Particles, TheStopActionWaitsForTheChildrenThatItPlayed) {
    WriteAsset("effect.yaml", R"(
        ParticleSystem: {duration: 0.1, bursts: [[0, 1]], lifetime: 0.2}
        children: {Smoke: {ParticleSystem: {playOnAwake: false, duration: 0.1, bursts: [[0, 1]], lifetime: 1}}})");
    AddObjects(R"(
        None: {template: effect}
        Disable: {template: effect, ParticleSystem: {stopAction: Disable}}
        Destroy: {template: effect, ParticleSystem: {stopAction: Destroy}}
        Callback: {template: effect, ParticleSystem: {stopAction: Callback}})");
    const auto destroyed = Object("Destroy");
    const auto replayer = Object("Callback")->AddComponent<Replayer>();
    RunFor(0.9);
    // By now the parent's own particle is long dead, but that of Smoke lives for a full second and
    // holds back the stop action.
    EXPECT_TRUE(destroyed && Object("Disable")->activeSelf());
    EXPECT_EQ(replayer->stops, 0);
    RunFor(0.3);
    EXPECT_FALSE(destroyed || Object("Disable")->activeSelf());
    EXPECT_TRUE(Object("None")->activeSelf());
    EXPECT_EQ(replayer->stops, 1);
    RunFor(3);
    // The replay takes another second or so and ends in a second stop, after which the object
    // stays inactive.
    EXPECT_EQ(replayer->stops, 2);
}

TEST_F(Particles, ThoseEmittedInWorldSpaceStayBehindAndChangeOverTheirLife) {
    AddObjects(R"(
        Fx:
          position: [5, 0, 0]
          scale: 2
          ParticleSystem: {playOnAwake: false, simulationSpace: World, emitter: Cone, angle: 0, speed: 3, size: 1,
                           sizeOverLife: [[0, 1], [1, 0]], colorOverLife: [[0, "#fff"], [1, "#000"]]})");
    Step();
    const auto system = Get<ParticleSystem>("Fx");
    system->Emit(1);
    // Moved after the emission: a particle tied to the object would come along to x 0.
    system->object().setPosition({});
    RunFor(0.5);
    ASSERT_EQ(system->particleCount(), 1);
    const ParticleSystem::Particle& particle = system->particles()[0];
    // The scale of 2 doubles the speed: 3 * 2 * 0.5 seconds = 3 upward. Size is likewise 1 * 0.5 *
    // 2 = 1 at half its life, and the colour is halfway from white to black.
    EXPECT_THAT(particle.position, test::Near(base::Vec3(5, 3, 0)));
    EXPECT_NEAR(system->SizeOf(particle), 1, 0.01f);
    EXPECT_NEAR(system->ColorOf(particle).r, 0.5f, 0.01f);
}

}  // namespace
}  // namespace engine
