/*
 * Passes the engine's step and tick on to the physics world, and registers the component types of
 * physics. A step advances the simulation or, while that is off, only syncs the world.
 */
#include "engine/physics/physics_system.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/floor_opening.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/time.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : _world(std::make_unique<PhysicsWorld>()) {}

// Defined here because unique_ptr needs the complete PhysicsWorld to delete it, and the header
// only declares that type.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::RegisterTypes() {
    base::Register<Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController, RigidBody,
                   FixedJoint, FloorOpening>();
}

void PhysicsSystem::StepPhysics(float seconds) {
    if (_world->isSimulating) {
        _world->Step(seconds);
    } else {
        _world->Sync();
    }
}

void PhysicsSystem::PrepareTick() {
    // Nothing to do while off: setAutoSimulation calls Show(1) as it switches off.
    if (_world->isSimulating) _world->Show(Time::physicsStepFraction());
}

}  // namespace engine
