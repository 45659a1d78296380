/*
 * Declares a capsule along a chosen axis; its setters go through Change, which marks an active
 * collider's proxy.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    // The values serve as axis indices when the shape is built, so keep them in this order.
    enum class Axis { X, Y, Z };

    static void Describe(base::TypeBuilder<CapsuleCollider>& type);

    float radius() const { return _radius; }
    void setRadius(float radius) { Change(_radius, radius); }
    /// From tip to tip.
    float height() const { return _height; }
    void setHeight(float height) { Change(_height, height); }
    Axis axis() const { return _axis; }
    void setAxis(Axis axis) { Change(_axis, axis); }

private:
    void BuildShape(Shape& shape, base::Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    Axis _axis = Axis::Y;
};

}  // namespace engine
