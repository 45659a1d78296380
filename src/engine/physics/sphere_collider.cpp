/*
 * Builds a sphere from the radius and the object's scale.
 */
#include "engine/physics/sphere_collider.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/internal/shape.h"

namespace engine {

void SphereCollider::Describe(base::TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

void SphereCollider::BuildShape(Shape& shape, base::Vec3 scale) const {
    // A mirrored scale is negative: with radius 0.5, (-3, 1, 2) gives 1.5, not 1.
    scale = glm::abs(scale);
    shape.MakeSphere(_radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
