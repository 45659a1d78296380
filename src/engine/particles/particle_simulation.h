#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/system.h"

namespace engine {

class ParticleSystem;

/// Moves the active particle systems on, once a frame.
class ParticleSimulation final : public System {
public:
    ParticleSimulation();
    ~ParticleSimulation() override;

    static ParticleSimulation& current();

    void Add(ParticleSystem& system) { _systems.emplace_back(&system); }
    void Remove(ParticleSystem& system);

    void Animate() override;

private:
    /// A removed one leaves an empty place until the next frame, since a stop action removes systems in mid-walk.
    std::vector<base::Ref<ParticleSystem>> _systems;
};

}  // namespace engine
