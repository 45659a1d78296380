// What the engine is made of.

#include "base/reflection/type_builder.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/system.h"

namespace engine {

void RegisterTypes() {
    base::Register<SceneObject>();
}

void Engine::CreateSystems([[maybe_unused]] const EngineOptions& options) {
}

}  // namespace engine
