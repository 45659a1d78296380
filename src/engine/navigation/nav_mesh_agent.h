#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class NavMesh;

/// Walks its object over the `NavMeshSurface`, round obstacles and other agents, facing where it goes.
class NavMeshAgent : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<NavMeshAgent>& type);

    /// False while the agent is off, and when there is no walkable ground near it.
    bool isOnNavMesh();
    /// Heads for the nearest walkable point, or as close to it as a path leads. False when the agent is not on the mesh
    /// or the point is far from it.
    bool SetDestination(base::Vec3 point);
    /// True from `SetDestination` until the agent has arrived or its path is reset.
    bool hasPath() const { return _destination.has_value(); }
    void ResetPath();
    /// Puts the agent down somewhere else, without a path. False when that is not on the mesh.
    bool Warp(base::Vec3 position);
    base::Vec3 velocity() const { return _mesh ? _velocity : base::Vec3(); }

    float speed = 3.5f;
    float acceleration = 12;
    float angularSpeed = 540;  ///< Degrees a second.
    float radius = 0.5f;
    float height = 2;
    float stoppingDistance = 0;

private:
    friend class NavigationSystem;

    void OnActivate() override;
    void OnDeactivate() override;

    /// Takes a place in the mesh's crowd, or a new one when something else has moved the object.
    bool Join(NavMesh& mesh);
    void Leave();
    bool Steer();
    void Follow(float seconds);

    base::Ref<NavMesh> _mesh;
    int _slot = 0;  ///< In the crowd of `_mesh`.
    std::optional<base::Vec3> _destination;
    base::Vec3 _position;  ///< Where the agent last left its object.
    base::Vec3 _velocity;
};

}  // namespace engine
