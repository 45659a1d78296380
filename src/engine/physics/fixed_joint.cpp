/*
 * Holds a `Joint` exactly as long as the component is active, so that activating it again builds a
 * new one from the fields as they are then.
 */
#include "engine/physics/fixed_joint.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/internal/joint.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void FixedJoint::Describe(base::TypeBuilder<FixedJoint>& type) {
    type.Field("connectedBody", &FixedJoint::connectedBody)
        .Field("anchor", &FixedJoint::anchor)
        .Field("connectedAnchor", &FixedJoint::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &FixedJoint::autoConfigureConnectedAnchor);
}

FixedJoint::FixedJoint() = default;
// Defined here because `std::unique_ptr` needs the complete `Joint`.
FixedJoint::~FixedJoint() = default;

void FixedJoint::OnActivate() { _joint = std::make_unique<Joint>(*this); }

void FixedJoint::OnDeactivate() { _joint.reset(); }

}  // namespace engine
