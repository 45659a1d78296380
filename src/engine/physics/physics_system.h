#pragma once

#include <memory>

#include "engine/system.h"

namespace engine {

class PhysicsWorld;

/// Owns the physics world and steps it.
class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    static void RegisterTypes();

    void StepPhysics(float seconds) override;
    void PrepareTick() override;

private:
    std::unique_ptr<PhysicsWorld> _world;
};

}  // namespace engine
