/*
 * Exposes the capsule's dimensions to reflection and builds its shape from them, passing the scale
 * on separately.
 */
#include "engine/physics/capsule_collider.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/internal/shape.h"

namespace engine {

void CapsuleCollider::Describe(base::TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("axis", &CapsuleCollider::_axis);
}

void CapsuleCollider::BuildShape(Shape& shape, base::Vec3 scale) const {
    // The cast turns X, Y and Z into 0, 1 and 2, so the enum's order matters.
    shape.MakeCapsule(_radius, _height, static_cast<int>(_axis), scale);
}

}  // namespace engine
