// What the engine is made of.

#include "base/reflection/type_builder.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/navigation/navigation_system.h"
#include "engine/particles/particle_simulation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/register_types.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"

namespace engine {

// Makes these types known to the type registry. A component type that is never registered cannot
// be added by name: SceneObject::AddComponent throws for a name that the registry does not have.
void RegisterTypes() {
    base::Register<SceneObject>();
    RegisterRenderTypes();
    RegisterUiTypes();
    base::Register<ParticleSystem, AudioClip, AudioSource>();
    AnimationSystem::RegisterTypes();
    PhysicsSystem::RegisterTypes();
    NavigationSystem::RegisterTypes();
}

// The order of these lines matters, because each frame phase visits the systems in it. Within one
// phase the Window has its turn before the InputSystem, and the PhysicsSystem before the
// AnimationSystem. Destruction runs backward, so the Window and the Mixer outlive all the systems
// made after them.
void Engine::CreateSystems(const EngineOptions& options) {
    _systems.push_back(std::make_unique<Window>(options));
    _systems.push_back(std::make_unique<Mixer>(options));
    _systems.push_back(std::make_unique<RenderSystem>());
    _systems.push_back(std::make_unique<InputSystem>());
    _systems.push_back(std::make_unique<UiSystem>());
    _systems.push_back(std::make_unique<ParticleSimulation>());
    _systems.push_back(std::make_unique<NavigationSystem>());
    _systems.push_back(std::make_unique<PhysicsSystem>());
    _systems.push_back(std::make_unique<AnimationSystem>());
}

}  // namespace engine
