/*
 * Exposes the box's size to reflection and builds its shape, multiplying each side by the scale of
 * its own axis.
 */
#include "engine/physics/box_collider.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/internal/shape.h"

namespace engine {

void BoxCollider::Describe(base::TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::_size);
}

void BoxCollider::BuildShape(Shape& shape, base::Vec3 scale) const { shape.MakeBox(_size * scale); }

}  // namespace engine
