#include "engine/physics/physics.h"

#include <algorithm>
#include <array>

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

bool IsNearer(const Candidate& a, const Candidate& b) { return IsFarther(b, a); }

/// Gathers the colliders that may touch a sphere, each with the distance of its centre.
///
/// When only the nearest few are wanted, and every centre lies within its collider's volume and so no nearer than the
/// volumes around it, a volume that lies beyond as many colliders that surely touch is passed by.
class Gathering {
public:
    Gathering(const btVector3& center, float radius, Filter filter, size_t wanted, std::vector<Candidate>& candidates,
              std::vector<Candidate>& sure)
        : _center(center),
          _radius(radius),
          _box(Volume::FromCR(center, radius)),
          _filter(filter),
          _wanted(wanted),
          _candidates(candidates),
          _sure(sure) {
        _candidates.clear();
        _sure.clear();
    }

    void From(const ColliderTree::Leaf* root) {
        if (!root) return;
        if (const std::optional<float> distance = DistanceOf(root->volume)) Visit(*root, *distance);
    }

private:
    /// Of a volume that may hold candidates. Those in the corners of the searched box would only cost an exact test.
    std::optional<float> DistanceOf(const Volume& volume) const {
        if (!Intersect(_box, volume)) return std::nullopt;
        const float distance = DistanceTo(volume, _center);
        return distance <= _radius + SURELY_APART ? std::optional(distance) : std::nullopt;
    }

    void Visit(const ColliderTree::Leaf& node, float distance) {
        if (_wanted > 0 && _sure.size() == _wanted && distance > _sure.front().first) return;
        if (node.isleaf()) return Take(*static_cast<const ColliderProxy*>(node.data));
        std::array<std::pair<std::optional<float>, const ColliderTree::Leaf*>, 2> children{
            {{DistanceOf(node.childs[0]->volume), node.childs[0]},
             {DistanceOf(node.childs[1]->volume), node.childs[1]}}};
        // The nearer first, so that the sure ones are found early.
        if (children[1].first && (!children[0].first || *children[1].first < *children[0].first)) {
            std::swap(children[0], children[1]);
        }
        for (const auto& [childDistance, child] : children) {
            if (childDistance) Visit(*child, *childDistance);
        }
    }

    void Take(const ColliderProxy& proxy) {
        if (!_filter.Passes(proxy)) return;
        const Candidate candidate(proxy.pose().getOrigin().distance(_center), &proxy);
        _candidates.push_back(candidate);
        if (_wanted == 0 || candidate.first > _radius || !proxy.shape().convex()) return;
        if (_sure.size() == _wanted) {
            if (!IsNearer(candidate, _sure.front())) return;
            std::ranges::pop_heap(_sure, IsNearer);
            _sure.pop_back();
        }
        _sure.push_back(candidate);
        std::ranges::push_heap(_sure, IsNearer);
    }

    btVector3 _center;
    float _radius;
    Volume _box;
    Filter _filter;
    size_t _wanted;  ///< 0 for all.
    std::vector<Candidate>& _candidates;
    std::vector<Candidate>& _sure;  ///< The nearest that surely touch, farthest first.
};

/// Calls `take` with each collider that touches the sphere, nearest centre first, for as long as it gives true, which
/// it does `wanted` times at most (0 for unlimited).
template <class Take>
void Overlap(Vec3 center, float radius, Filter filter, size_t wanted, Take take) {
    if (!IsFinite(center) || !(radius >= 0)) return;
    radius = std::min(radius, FARTHEST);
    PhysicsWorld& world = PhysicsWorld::current();
    world.Sync();

    const btVector3 middle = ToBullet(center);
    std::vector<Candidate>& candidates = world.scratchProxies();
    if (world.HasStrayCentres(filter.layers)) wanted = 0;
    Gathering(middle, radius, filter, wanted, candidates, world.scratchNearest()).From(world.tree().root());
    // Most callers want the nearest few of many: a heap puts only those in order.
    std::ranges::make_heap(candidates, IsFarther);

    const btSphereShape sphere(radius);
    for (auto end = candidates.end(); end != candidates.begin(); --end) {
        std::ranges::pop_heap(candidates.begin(), end, IsFarther);
        const auto [distance, proxy] = *(end - 1);
        const bool holdsItsCenter = distance <= radius && proxy->shape().convex();
        const bool touches = holdsItsCenter || proxy->DistanceTo({sphere, Translation(middle)}, 0);
        if (touches && !take(proxy->collider())) return;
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
    Overlap(center, radius, {layers, triggers}, results.size(), [&](Collider& collider) {
        results[count++] = &collider;
        return count < results.size();
    });
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> results;
    Overlap(center, radius, {layers, triggers}, 0, [&](Collider& collider) {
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
