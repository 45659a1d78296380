#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider : public Collider {
public:
    static void Describe(base::TypeBuilder<SphereCollider>& type);

    float radius() const { return _radius; }
    void setRadius(float radius) { Change(_radius, radius); }

private:
    void BuildShape(Shape& shape, base::Vec3 scale) const override;

    float _radius = 0.5f;
};

}  // namespace engine
