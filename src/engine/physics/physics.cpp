#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {
namespace {

using base::Ref;
using base::Vec3;

/// Stands in for an unlimited distance.
constexpr float FARTHEST = 1e5f;
/// A collider whose bounds are this much further from a sphere than its radius cannot touch it, whatever the error of
/// the exact test.
constexpr float SURELY_APART = 0.01f;

/// The distance from a point to the nearest point of the box.
float DistanceTo(const Volume& volume, const btVector3& point) {
    btVector3 nearest = point;
    nearest.setMax(volume.Mins());
    nearest.setMin(volume.Maxs());
    return nearest.distance(point);
}

struct Filter {
    LayerMask layers;
    Triggers triggers;

    bool Passes(const ColliderProxy& proxy) const {
        return layers.Contains(proxy.layer()) && (triggers == Triggers::Include || !proxy.isTrigger());
    }
};

enum class StartingInside { Hits, Misses };

/// Whether a box with these extents meets `volume` on its way along the ray.
bool Crosses(const base::Ray& ray, float length, Vec3 extents, const Volume& volume) {
    const Vec3 low = FromBullet(volume.Mins()) - extents - ray.origin;
    const Vec3 high = FromBullet(volume.Maxs()) + extents - ray.origin;
    float entry = 0;
    float exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (speed == 0) {
            if (low[axis] > 0 || high[axis] < 0) return false;
        } else {
            entry = std::max(entry, (speed > 0 ? low : high)[axis] / speed);
            exit = std::min(exit, (speed > 0 ? high : low)[axis] / speed);
        }
    }
    return entry <= exit;
}

std::optional<RaycastHit> Cast(const btConvexShape& shape, base::Quat rotation, base::Ray ray, float maxDistance,
                               Filter filter, StartingInside startingInside) {
    ray.direction = base::Normalized(ray.direction);
    if (ray.direction == Vec3() || !IsFinite(ray.origin + ray.direction) || !(maxDistance >= 0)) return std::nullopt;
    PhysicsWorld& world = PhysicsWorld::current();
    world.Sync();

    const Probe probe{shape, btTransform(ToBullet(rotation), ToBullet(ray.origin))};
    const Vec3 extents = FromBullet(probe.volume().Extents());
    float length = std::min(maxDistance, FARTHEST);
    std::optional<RaycastHit> nearest;
    const auto isOnTheWay = [&](const Volume& volume) { return Crosses(ray, length, extents, volume); };
    world.tree().Search(isOnTheWay, [&](const ColliderProxy& proxy) {
        if (!filter.Passes(proxy)) return;
        const std::optional<Proximity> hit = Sweep(probe, ToBullet(ray.direction), length, proxy.shape(), proxy.pose());
        if (!hit || (hit->distance < 0 && startingInside == StartingInside::Misses)) return;
        length = std::max(hit->distance, 0.0f);
        nearest = {&proxy.collider(), FromBullet(hit->point), FromBullet(hit->normal), length};
    });
    return nearest;
}

using Candidate = std::pair<float, const ColliderProxy*>;

/// Orders a heap so that the nearest centre comes first, and of equal ones the oldest collider.
bool IsFarther(const Candidate& a, const Candidate& b) {
    return a.first != b.first ? a.first > b.first : a.second->serial() > b.second->serial();
}

/// Candidates for a sphere: those with a volume in reach.
class Reach {
public:
    Reach(const btVector3& center, float radius)
        : _center(center), _radius(radius), _box(Volume::FromCR(center, radius)) {}

    const btVector3& center() const { return _center; }
    /// The distance of a volume that may hold candidates. Those in the corners of the searched box would only cost an
    /// exact test each.
    std::optional<float> DistanceOf(const Volume& volume) const {
        if (!Intersect(_box, volume)) return std::nullopt;
        const float distance = DistanceTo(volume, _center);
        return distance <= _radius + SURELY_APART ? std::optional(distance) : std::nullopt;
    }

private:
    btVector3 _center;
    float _radius;
    Volume _box;
};

/// Puts every candidate in a heap.
void CollectAll(const ColliderTree& tree, const Reach& reach, Filter filter, std::vector<Candidate>& candidates) {
    tree.Search([&](const Volume& volume) { return reach.DistanceOf(volume).has_value(); },
                [&](const ColliderProxy& proxy) {
                    if (filter.Passes(proxy))
                        candidates.emplace_back(proxy.pose().getOrigin().distance(reach.center()), &proxy);
                });
    std::ranges::make_heap(candidates, IsFarther);
}

/// Calls `take` with each collider that touches the sphere, nearest centre first, for as long as it gives true.
template <class Take>
void Overlap(Vec3 center, float radius, Filter filter, Take take) {
    if (!IsFinite(center) || !(radius >= 0)) return;
    radius = std::min(radius, FARTHEST);
    PhysicsWorld& world = PhysicsWorld::current();
    world.Sync();

    const Reach reach(ToBullet(center), radius);
    const btSphereShape sphere(radius);
    std::vector<Candidate>& candidates = world.scratchProxies();
    candidates.clear();
    // Gives false once `take` has had enough.
    const auto takeNearest = [&] {
        std::ranges::pop_heap(candidates, IsFarther);
        const auto [distance, proxy] = candidates.back();
        candidates.pop_back();
        const bool holdsItsCenter = distance <= radius && proxy->shape().convex();
        const bool touches = holdsItsCenter || proxy->DistanceTo({sphere, Translation(reach.center())}, 0);
        return !touches || take(proxy->collider());
    };

    if (world.HasStrayCentres(filter.layers)) {
        CollectAll(world.tree(), reach, filter, candidates);
        while (!candidates.empty()) {
            if (!takeNearest()) return;
        }
        return;
    }
    // Every centre lies within its collider's volume, and so no nearer than the volumes around it: the tree is
    // opened from the nearest volume outward, and a candidate is taken once no unopened volume can hold a nearer one.
    using Open = std::pair<float, const ColliderTree::Leaf*>;
    std::vector<Open>& open = world.scratchLeaves();
    open.clear();
    const auto isNearer = [](const Open& a, const Open& b) { return a.first > b.first; };
    const auto push = [&](const ColliderTree::Leaf* node) {
        if (const std::optional<float> distance = reach.DistanceOf(node->volume)) {
            open.emplace_back(*distance, node);
            std::ranges::push_heap(open, isNearer);
        }
    };
    if (world.tree().root()) push(world.tree().root());
    while (!open.empty() || !candidates.empty()) {
        if (!candidates.empty() && (open.empty() || candidates.front().first < open.front().first)) {
            if (!takeNearest()) return;
            continue;
        }
        std::ranges::pop_heap(open, isNearer);
        const ColliderTree::Leaf* node = open.back().second;
        open.pop_back();
        if (!node->isleaf()) {
            push(node->childs[0]);
            push(node->childs[1]);
            continue;
        }
        const auto& proxy = *static_cast<const ColliderProxy*>(node->data);
        if (!filter.Passes(proxy)) continue;
        candidates.emplace_back(proxy.pose().getOrigin().distance(reach.center()), &proxy);
        std::ranges::push_heap(candidates, IsFarther);
    }
}

}  // namespace

bool Physics::autoSimulation() { return PhysicsWorld::current().isSimulating; }

void Physics::setAutoSimulation(bool on) {
    PhysicsWorld& world = PhysicsWorld::current();
    if (std::exchange(world.isSimulating, on) && !on) world.Show(1);
}

Vec3 Physics::gravity() { return PhysicsWorld::current().gravity(); }

bool Physics::LayersCollide(int first, int second) { return PhysicsWorld::current().Collide(first, second); }

std::optional<RaycastHit> Physics::Raycast(const base::Ray& ray, float maxDistance, LayerMask layers,
                                           Triggers triggers) {
    std::optional<RaycastHit> hit =
        Cast(btSphereShape(0), {}, ray, maxDistance, {layers, triggers}, StartingInside::Misses);
    if (hit) hit->point = ray.origin + base::Normalized(ray.direction) * hit->distance;
    return hit;
}

std::optional<RaycastHit> Physics::SphereCast(const base::Ray& ray, float radius, float maxDistance, LayerMask layers,
                                              Triggers triggers) {
    return Cast(btSphereShape(std::abs(radius)), {}, ray, maxDistance, {layers, triggers}, StartingInside::Hits);
}

std::optional<RaycastHit> Physics::BoxCast(const base::Ray& ray, Vec3 halfExtents, base::Quat rotation,
                                           float maxDistance, LayerMask layers, Triggers triggers) {
    Shape box;
    box.MakeBox(halfExtents * 2.0f);
    return Cast(*box.convex(), rotation, ray, maxDistance, {layers, triggers}, StartingInside::Hits);
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> results, LayerMask layers,
                           Triggers triggers) {
    if (results.empty()) return 0;
    size_t count = 0;
    Overlap(center, radius, {layers, triggers}, [&](Collider& collider) {
        results[count++] = &collider;
        return count < results.size();
    });
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> results;
    Overlap(center, radius, {layers, triggers}, [&](Collider& collider) {
        results.emplace_back(&collider);
        return true;
    });
    return results;
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    Ref<Collider> any;
    return OverlapSphere(center, radius, std::span(&any, 1), layers, triggers) > 0;
}

}  // namespace engine
