/*
 * Gathers the triangles of the scene's fixed colliders and bakes them into the mesh that agents
 * walk on. Activation only registers the surface with the navigation system; the bake waits until
 * NavigationSystem::mesh is first asked or Bake is called. Deactivation drops the mesh, so the
 * next activation starts unbaked.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "base/reflection/type_builder.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A body counts even while it is inactive, because attachedBody looks for those too. Things that
// can move would leave stale obstacles in a baked mesh.
bool IsScenery(base::Ref<Collider> collider) {
    return !collider->isTrigger() && !collider->attachedBody() &&
           !collider->GetComponentInParent<CharacterController>() && !collider->GetComponentInParent<NavMeshAgent>();
}

}  // namespace

void NavMeshSurface::Describe(base::TypeBuilder<NavMeshSurface>& type) {
    type.Field("layers", &NavMeshSurface::layers)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("stepHeight", &NavMeshSurface::stepHeight)
        .Field("maxSlope", &NavMeshSurface::maxSlope)
        .Field("cellSize", &NavMeshSurface::cellSize);
}

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Bake() {
    // Set before the work, so that mesh does not try again each frame after a bake that threw or
    // gave no mesh.
    _wasBaked = true;
    std::vector<base::Vec3> corners;
    for (const base::Ref<Collider>& collider : Scene::FindComponents<Collider>()) {
        if (layers.Contains(collider->object().layer()) && IsScenery(collider)) collider->AppendTriangles(corners);
    }
    _mesh = NavMesh::Bake(corners, *this);
}

void NavMeshSurface::OnActivate() {
    base::Ref<NavMeshSurface>& active = NavigationSystem::current().surface;
    if (active) throw base::Error("Agents walk on {} already", active->object().path());
    active = this;
}

void NavMeshSurface::OnDeactivate() {
    base::Ref<NavMeshSurface>& active = NavigationSystem::current().surface;
    // Another surface's registration is left alone.
    if (active == this) active = nullptr;
    _mesh.reset();
    _wasBaked = false;
}

}  // namespace engine
