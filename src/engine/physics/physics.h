#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/math/geometry.h"
#include "base/ref.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;

struct RaycastHit {
    base::Ref<Collider> collider;
    base::Vec3 point;
    base::Vec3 normal;
    float distance = 0;  ///< How far the ray or the shape had travelled.
};

/// Whether a query finds triggers.
enum class Triggers { Include, Skip };

/// Settings of the simulation, and queries. Queries see every move at once, also while the simulation is off.
class Physics {
public:
    /// While this is off, bodies stand still and no zone events are sent.
    static bool autoSimulation();
    static void setAutoSimulation(bool on);

    /// Gravity and the collision matrix start as config/physics.yaml has them.
    static base::Vec3 gravity();
    static bool LayersCollide(int first, int second);

    /// The nearest hit. A ray does not hit a collider that it starts in.
    static std::optional<RaycastHit> Raycast(const base::Ray& ray, float maxDistance = base::UNLIMITED,
                                             LayerMask layers = LayerMask::All(),
                                             Triggers triggers = Triggers::Include);
    /// A shape that starts in a collider hits it at distance 0.
    static std::optional<RaycastHit> SphereCast(const base::Ray& ray, float radius, float maxDistance = base::UNLIMITED,
                                                LayerMask layers = LayerMask::All(),
                                                Triggers triggers = Triggers::Include);
    static std::optional<RaycastHit> BoxCast(const base::Ray& ray, base::Vec3 halfExtents, base::Quat rotation,
                                             float maxDistance = base::UNLIMITED, LayerMask layers = LayerMask::All(),
                                             Triggers triggers = Triggers::Include);

    /// Fills `results` with the colliders that touch the sphere, nearest centre first, and gives their number.
    /// Allocates nothing.
    static int OverlapSphere(base::Vec3 center, float radius, std::span<base::Ref<Collider>> results,
                             LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);
    /// All of them, in the same order.
    static std::vector<base::Ref<Collider>> OverlapSphere(base::Vec3 center, float radius,
                                                          LayerMask layers = LayerMask::All(),
                                                          Triggers triggers = Triggers::Include);
    /// True when any collider touches the sphere.
    static bool CheckSphere(base::Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                            Triggers triggers = Triggers::Include);
};

}  // namespace engine
