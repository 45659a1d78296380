#pragma once

#include <memory>
#include <vector>

#include "base/math/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class ColliderProxy;
class RigidBody;
class Shape;

/// A volume that bodies hit and queries find. It follows its object's pose and scale, and moves with the nearest
/// `RigidBody` at or above it; without one it is static.
class Collider : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<Collider>& type);

    ~Collider() override;

    /// A trigger stops nothing. It reports `OnZoneEnter` and `OnZoneExit` when either side has a rigid body or is a
    /// character controller.
    bool isTrigger() const { return _isTrigger; }
    void setTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
    /// In the object's own space.
    base::Vec3 center() const { return _center; }
    void setCenter(base::Vec3 center) { Change(_center, center); }
    float friction() const { return _friction; }
    float bounciness() const { return _bounciness; }

    base::Ref<RigidBody> attachedBody() const;
    /// In the world. Without size while the collider is off.
    base::Bounds bounds() const;
    /// The point of the collider that is nearest to `point`; `point` itself when that is inside, or the collider is
    /// off.
    base::Vec3 ClosestPoint(base::Vec3 point) const;
    /// Adds the collider's surface in world space, three corners for each triangle. Round shapes are approximated.
    void AppendTriangles(std::vector<base::Vec3>& corners) const;

    void OnFieldsChanged() override;

protected:
    Collider();

    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        OnFieldsChanged();
    }

    /// The collider in the physics world, brought up to date; null while it is off.
    ColliderProxy* SyncedProxy() const;

private:
    friend class ColliderProxy;

    /// Gives `shape` this collider's form at a scale of the world.
    virtual void BuildShape(Shape& shape, base::Vec3 scale) const = 0;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnMoved() override;
    void OnHierarchyChanged() override { OnFieldsChanged(); }

    base::Vec3 _center;
    float _friction = 0.6f;
    float _bounciness = 0;
    bool _isTrigger = false;
    std::unique_ptr<ColliderProxy> _proxy;
};

}  // namespace engine
