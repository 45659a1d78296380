#pragma once

#include "engine/animation/animator.h"

namespace QAL {

/// Where the hands go on something that can be held.
class IKHandPositions : public engine::Component {
public:
    static void Describe(base::TypeBuilder<IKHandPositions>& type);

    base::Ref<engine::SceneObject> attachLeft;
    base::Ref<engine::SceneObject> attachRight;
};

/// Puts the hands of the rig on this object onto what it holds.
class IKHands : public engine::Component {
public:
    static void Describe(base::TypeBuilder<IKHands>& type);

    /// The first descendant of this name, depth first.
    static base::Ref<engine::SceneObject> FindDeepChild(const engine::SceneObject& aParent, std::string_view aName);

    void OnInverseKinematics(int layerIndex) override;

    bool manuallySpecifyHands = true;  ///< When off, the hands are found by name.
    base::Ref<engine::SceneObject> leftHandObj;
    base::Ref<engine::SceneObject> rightHandObj;
    std::string leftHandObjectName = "Hand_L";
    std::string rightHandObjectName = "Hand_R";
    base::Ref<IKHandPositions> handPositions;
    float leftHandPositionWeight = 0;
    float leftHandRotationWeight = 0;
    float rightHandPositionWeight = 0;
    float rightHandRotationWeight = 0;
    bool isActive = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override { animator = GetComponent<engine::Animator>(); }
    void Reach(engine::IkGoal hand, base::Ref<engine::SceneObject> grip, float positionWeight, float rotationWeight);

    base::Ref<engine::Animator> animator;
};

}  // namespace QAL
