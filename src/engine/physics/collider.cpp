/*
 * Ties a collider to its proxy in the physics world. The proxy lives from OnActivate to
 * OnDeactivate, so a null one means that the collider is off, and queries then give a fallback.
 * Changes mark the proxy, and SyncedProxy brings it up to date before a query reads it.
 */
#include "engine/physics/collider.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void Collider::Describe(base::TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::_center)
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("friction", &Collider::_friction)
        .Field("bounciness", &Collider::_bounciness);
}

Collider::Collider() = default;
Collider::~Collider() = default;

// A body that is switched off still counts as attached.
base::Ref<RigidBody> Collider::attachedBody() const { return GetComponentInParent<RigidBody>(Inactive::Include); }

base::Bounds Collider::bounds() const {
    const ColliderProxy* proxy = SyncedProxy();
    if (!proxy) return {.center = object().position()};
    return base::Bounds::FromMinMax(FromBullet(proxy->volume().Mins()), FromBullet(proxy->volume().Maxs()));
}

base::Vec3 Collider::ClosestPoint(base::Vec3 point) const {
    const ColliderProxy* proxy = SyncedProxy();
    if (!proxy) return point;
    const btSphereShape dot(0);
    // The distance to the volume's middle plus its whole diagonal reaches past every point of the
    // collider, so the search cannot fall short.
    const float farthest = proxy->volume().Center().distance(ToBullet(point)) + proxy->volume().Lengths().length();
    const std::optional<Proximity> gap = proxy->DistanceTo({dot, Translation(ToBullet(point))}, farthest);
    // A distance of zero or less means that the point touches the collider or lies inside.
    return gap && gap->distance > 0 ? FromBullet(gap->point) : point;
}

void Collider::AppendTriangles(std::vector<base::Vec3>& corners) const {
    if (const ColliderProxy* proxy = SyncedProxy()) proxy->shape().AppendTriangles(proxy->pose(), corners);
}

void Collider::OnFieldsChanged() {
    if (_proxy) _proxy->MarkChanged();
}

ColliderProxy* Collider::SyncedProxy() const {
    if (_proxy) _proxy->Sync();
    return _proxy.get();
}

void Collider::OnActivate() { _proxy = std::make_unique<ColliderProxy>(*this); }

void Collider::OnDeactivate() {
    _proxy.reset();
    PhysicsWorld::current().zones().Remove(*this);
}

void Collider::OnMoved() {
    if (_proxy) _proxy->MarkMoved();
}

}  // namespace engine
