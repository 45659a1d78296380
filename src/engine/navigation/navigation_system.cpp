/*
 * Steps the crowd once a frame and hands out the mesh of the registered surface, which it bakes on
 * first demand. Animate joins the agents to the mesh, updates its crowd, then lets them follow the
 * result, so the order of these steps matters.
 */
#include "engine/navigation/navigation_system.h"

#include "base/reflection/type_builder.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

NavigationSystem* currentSystem = nullptr;

}  // namespace

NavigationSystem::NavigationSystem() { currentSystem = this; }

NavigationSystem::~NavigationSystem() { currentSystem = nullptr; }

NavigationSystem& NavigationSystem::current() {
    if (!currentSystem) throw base::Error("The engine is not running");
    return *currentSystem;
}

void NavigationSystem::RegisterTypes() { base::Register<NavMeshSurface, NavMeshAgent>(); }

NavMesh* NavigationSystem::mesh() const {
    if (!surface) return nullptr;
    if (!surface->_wasBaked) surface->Bake();
    return surface->_mesh.get();
}

void NavigationSystem::Animate() {
    const float seconds = Time::deltaTime();
    // Without agents, or while time stands still, mesh is not called and so nothing is baked.
    NavMesh* ground = agents.empty() || seconds == 0 ? nullptr : mesh();
    if (!ground) return;
    // Join and Follow must not add to or remove from the list, as that would invalidate the
    // running iteration.
    for (const base::Ref<NavMeshAgent>& agent : agents) agent->Join(*ground);
    ground->crowd().update(seconds, nullptr);
    for (const base::Ref<NavMeshAgent>& agent : agents) agent->Follow(seconds);
}

}  // namespace engine
