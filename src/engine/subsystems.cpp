// What the engine is made of.

#include "base/reflection/type_builder.h"
#include "engine/animation/animation_system.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/system.h"

namespace engine {

void RegisterTypes() {
    base::Register<SceneObject>();
    AnimationSystem::RegisterTypes();
}

void Engine::CreateSystems([[maybe_unused]] const EngineOptions& options) {
    _systems.push_back(std::make_unique<AnimationSystem>());
}

}  // namespace engine
