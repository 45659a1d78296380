/*
 * Drives a character's hands towards grips by inverse kinematics. The hand objects are assigned or
 * found by name at creation, and the animator is fetched in the first frame. From then on each
 * inverse kinematics callback hands the animator the weights and the grips' placement. The hand
 * objects only decide here whether a hand is driven; the goals come from `handPositions`.
 */
#include "framework/components/ik_hands.h"

#include "base/reflection/type_builder.h"

namespace QAL {

using base::Ref;
using engine::IkGoal;
using engine::SceneObject;

void IKHandPositions::Describe(base::TypeBuilder<IKHandPositions>& type) {
    type.Field("attachLeft", &IKHandPositions::attachLeft).Field("attachRight", &IKHandPositions::attachRight);
}

void IKHands::Describe(base::TypeBuilder<IKHands>& type) {
    type.Field("manuallySpecifyHands", &IKHands::manuallySpecifyHands).Field("leftHandObj", &IKHands::leftHandObj);
    type.Field("rightHandObj", &IKHands::rightHandObj).Field("leftHandObjectName", &IKHands::leftHandObjectName);
    type.Field("rightHandObjectName", &IKHands::rightHandObjectName).Field("handPositions", &IKHands::handPositions);
    type.Field("leftHandPositionWeight", &IKHands::leftHandPositionWeight);
    type.Field("leftHandRotationWeight", &IKHands::leftHandRotationWeight);
    type.Field("rightHandPositionWeight", &IKHands::rightHandPositionWeight);
    type.Field("rightHandRotationWeight", &IKHands::rightHandRotationWeight).Field("isActive", &IKHands::isActive);
}

Ref<SceneObject> IKHands::FindDeepChild(const SceneObject& aParent, std::string_view aName) {
    Ref<SceneObject> found;
    aParent.Walk(engine::Inactive::Include, [&](SceneObject& object) {
        // The parent itself does not count, even if it bears the name, while inactive descendants
        // do.
        if (&object != &aParent && object.name() == aName) found = &object;
        // False ends the walk, so a later object of the same name cannot replace the first.
        return !found;
    });
    return found;
}

void IKHands::OnCreate() {
    if (manuallySpecifyHands) return;
    // Overwrites whatever was assigned. A name that is not found leaves the reference empty, and
    // that hand is then not driven.
    leftHandObj = FindDeepChild(object(), leftHandObjectName);
    rightHandObj = FindDeepChild(object(), rightHandObjectName);
}

void IKHands::OnInverseKinematics(int /*layerIndex*/) {
    // The animator is absent until the first frame, so earlier callbacks do nothing.
    if (!isActive || !animator || !handPositions) return;
    if (leftHandObj) Reach(IkGoal::LeftHand, handPositions->attachLeft, leftHandPositionWeight, leftHandRotationWeight);
    if (rightHandObj)
        Reach(IkGoal::RightHand, handPositions->attachRight, rightHandPositionWeight, rightHandRotationWeight);
}

void IKHands::Reach(IkGoal hand, Ref<SceneObject> grip, float positionWeight, float rotationWeight) {
    // Weight without a goal would pull the hand to wherever the last one was.
    if (!grip) return;
    animator->SetIkPositionWeight(hand, positionWeight);
    animator->SetIkRotationWeight(hand, rotationWeight);
    // Read anew at each callback, so the hand follows a grip that moves.
    animator->SetIkPosition(hand, grip->position());
    animator->SetIkRotation(hand, grip->rotation());
}

}  // namespace QAL
