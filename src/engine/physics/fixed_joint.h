#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Joint;
class RigidBody;

/// Welds the rigid body of this object to another, or to the world. Changes take effect at the next step.
class FixedJoint : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<FixedJoint>& type);

    FixedJoint();
    ~FixedJoint() override;

    /// Empty for the world. The joint lets go while this body is inactive, and once it is destroyed.
    base::Ref<RigidBody> connectedBody;
    /// In this object's own space.
    base::Vec3 anchor;
    /// The point that `anchor` is held at, in the space of the connected body.
    base::Vec3 connectedAnchor;
    /// Ignores `connectedAnchor` and holds the bodies as they stand.
    bool autoConfigureConnectedAnchor = true;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    std::unique_ptr<Joint> _joint;
};

}  // namespace engine
