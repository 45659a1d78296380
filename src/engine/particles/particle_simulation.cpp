/*
 * Advances the listed systems in one pass and lets them finish in a second, so a parent that
 * checks its children sees them at this frame's state. Remove only empties a place, and the next
 * Animate closes the gaps.
 */
#include "engine/particles/particle_simulation.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

ParticleSimulation* currentSimulation = nullptr;

}  // namespace

ParticleSimulation::ParticleSimulation() { currentSimulation = this; }

ParticleSimulation::~ParticleSimulation() { currentSimulation = nullptr; }

ParticleSimulation& ParticleSimulation::current() {
    if (!currentSimulation) throw base::Error("Particles need a running engine");
    return *currentSimulation;
}

void ParticleSimulation::Remove(ParticleSystem& system) {
    for (base::Ref<ParticleSystem>& listed : _systems) {
        if (listed == &system) listed = nullptr;
    }
}

void ParticleSimulation::Animate() {
    std::erase_if(_systems, [](const base::Ref<ParticleSystem>& system) { return !system; });
    const float unscaled = std::min(Time::unscaledDeltaTime(), Time::MAX_DELTA_TIME);
    for (const base::Ref<ParticleSystem>& system : _systems) {
        system->Advance(system->useUnscaledTime ? unscaled : Time::deltaTime());
    }
    // A stop action may add systems and so move the vector's storage, hence the index. The fixed
    // count leaves newcomers to the next frame.
    for (size_t index = 0, count = _systems.size(); index < count; ++index) {
        if (ParticleSystem* system = _systems[index].get()) system->FinishIfDone();
    }
}

}  // namespace engine
