/*
 * Declares a box whose size changes go through Change, so that an active collider's proxy is
 * marked and takes them up.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static void Describe(base::TypeBuilder<BoxCollider>& type);

    base::Vec3 size() const { return _size; }
    void setSize(base::Vec3 size) { Change(_size, size); }

private:
    void BuildShape(Shape& shape, base::Vec3 scale) const override;

    base::Vec3 _size{1};
};

}  // namespace engine
