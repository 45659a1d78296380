#pragma once

#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that is moved by hand and slides along what its layer collides with. It has no gravity.
class CharacterController : public Collider {
public:
    static void Describe(base::TypeBuilder<CharacterController>& type);

    float radius() const { return _radius; }
    void setRadius(float radius) { Change(_radius, radius); }
    /// From tip to tip.
    float height() const { return _height; }
    void setHeight(float height) { Change(_height, height); }

    /// Moves the object as far as it can go, and out of whatever it has grown into. Does nothing while it is off.
    void Move(base::Vec3 motion);
    /// What the last move achieved, in units a second; zero after a whole frame without one.
    base::Vec3 velocity() const;

private:
    void BuildShape(Shape& shape, base::Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    base::Vec3 _velocity;
    int64_t _lastMoveFrame = 0;
};

}  // namespace engine
