#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class NavMesh;

/// The ground that agents walk on, baked from the scene's solid static colliders when it is first needed.
/// One can be active at a time.
class NavMeshSurface : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<NavMeshSurface>& type);

    NavMeshSurface();
    ~NavMeshSurface() override;

    /// Bakes again, after the colliders have changed. Agents keep their destinations.
    void Bake();

    LayerMask layers = LayerMask::All();
    float agentRadius = 0.5f;  ///< How far paths keep from obstacles.
    float agentHeight = 2;
    float stepHeight = 0.4f;
    float maxSlope = 45;     ///< Degrees.
    float cellSize = 0.15f;  ///< The finest detail that is seen.

private:
    friend class NavigationSystem;

    void OnActivate() override;
    void OnDeactivate() override;

    std::unique_ptr<NavMesh> _mesh;
    bool _wasBaked = false;
};

}  // namespace engine
