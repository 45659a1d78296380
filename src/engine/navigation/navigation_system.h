#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/system.h"

namespace engine {

class NavMesh;
class NavMeshAgent;
class NavMeshSurface;

/// Moves the agents over the active surface, once a frame.
class NavigationSystem : public System {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    static NavigationSystem& current();
    static void RegisterTypes();

    /// The active surface's mesh, baked now if it has not been yet. May be null.
    NavMesh* mesh() const;

    void Animate() override;

    base::Ref<NavMeshSurface> surface;
    std::vector<base::Ref<NavMeshAgent>> agents;
};

}  // namespace engine
