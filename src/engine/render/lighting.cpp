/*
 * Keeps the render system's list of active lightings in order of activation: activating appends
 * the component, and deactivating erases it by pointer wherever it stands, so that the others keep
 * their order.
 */
#include "engine/render/lighting.h"

#include "base/reflection/type_builder.h"
#include "engine/render/render_system.h"

namespace engine {

void Light::Describe(base::TypeBuilder<Light>& type) {
    type.Field("direction", &Light::direction)
        .Field("sunColor", &Light::sunColor)
        .Field("shadeColor", &Light::shadeColor)
        .Field("shadowColor", &Light::shadowColor)
        .Field("groundHeight", &Light::groundHeight);
}

void Lighting::Describe(base::TypeBuilder<Lighting>& type) { type.Base<Light>(); }

void Lighting::OnActivate() { RenderSystem::current()._lightings.push_back(this); }

void Lighting::OnDeactivate() { std::erase(RenderSystem::current()._lightings, this); }

}  // namespace engine
