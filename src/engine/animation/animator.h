#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/human_bone.h"
#include "engine/scene/component.h"

namespace engine {

class AnimatorController;
class StateMachine;

enum class IkGoal { LeftHand, RightHand };

/// Plays a controller's states on this object and its children, on game time; docs/data_files.md has the format.
///
/// Disabling the component holds the pose. Deactivating its object sends each layer back to its first state. What is
/// asked of it meanwhile takes effect when it runs again.
class Animator : public BuiltInComponent {
public:
    static constexpr int ALL_LAYERS = -1;

    static void Describe(base::TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    const base::Shared<AnimatorController>& controller() const { return _controller; }
    void setController(base::Shared<AnimatorController> controller);
    /// 1 is normal; 0 holds the time still.
    float speed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }

    /// Enters `state` on the layers that have it. Without a time, a layer that is in that state already carries on.
    void Play(std::string_view state, int layer = ALL_LAYERS, std::optional<float> normalizedTime = std::nullopt);
    bool HasState(std::string_view state, int layer = ALL_LAYERS) const;
    /// Empty when there is no such layer.
    std::string_view CurrentState(int layer = 0) const;
    /// 0 at the start of the current state and 1 at its end; a looping state counts on.
    float NormalizedTime(int layer = 0) const;

    // Parameters need no declaration, and start as false or 0.

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    /// Stays set until a transition has used it.
    void SetTrigger(std::string_view parameter);

    /// The object that `bones` names, or else the descendant with the bone's name; empty when there is neither.
    base::Ref<SceneObject> GetBone(HumanBone bone) const;

    // For `Component::OnInverseKinematics`. Goals are in world space, and weights go back to 0 in every frame.

    void SetIkPosition(IkGoal goal, base::Vec3 position) { Hand(goal).position = position; }
    void SetIkRotation(IkGoal goal, base::Quat rotation) { Hand(goal).rotation = rotation; }
    void SetIkPositionWeight(IkGoal goal, float weight) { Hand(goal).positionWeight = weight; }
    void SetIkRotationWeight(IkGoal goal, float weight) { Hand(goal).rotationWeight = weight; }

    /// Only for bones whose objects are named otherwise.
    std::map<HumanBone, base::Ref<SceneObject>> bones;

private:
    friend class AnimationSystem;

    struct HandGoal {
        base::Vec3 position;
        base::Quat rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
        /// Upper arm, lower arm and hand, and how they stood before they reached for the goal.
        std::array<base::Ref<SceneObject>, 3> arm;
        std::optional<std::array<base::Quat, 3>> posed;
    };

    void OnActivate() override;
    void OnDeactivate() override;

    HandGoal& Hand(IkGoal goal) { return _hands.at(static_cast<size_t>(goal)); }
    StateMachine& machine() const;
    void Animate(float seconds);
    void ShowNewStates();
    void ReleaseHands();
    void Reach(IkGoal goal);

    base::Shared<AnimatorController> _controller;
    float _speed = 1;
    mutable std::shared_ptr<StateMachine> _machine;
    std::array<HandGoal, 2> _hands;
    bool _isListed = false;
};

}  // namespace engine
