/*
 * Connects a component to the `StateMachine` that plays its controller, and bends the arms towards
 * goals afterwards. Activation enlists the animator with `AnimationSystem`, which calls `Animate`
 * and later `ShowNewStates` in a frame. `Animate` undoes the last reach, advances the machine,
 * asks the components for hand goals and then reaches for them. Playback calls and parameters are
 * passed on to the machine, which is built when first needed.
 */
#include "engine/animation/animator.h"

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/state_machine.h"

namespace engine {
namespace {

using base::Ref;
using base::Vec3;

// Turns the joint by the rotation that carries the direction of `from` onto that of `to`, both
// seen from the joint. What hangs on the joint moves along, so bone lengths stay the same.
void Swing(SceneObject& joint, Vec3 from, Vec3 to) {
    joint.setRotation(base::FromToRotation(from - joint.position(), to - joint.position()) * joint.rotation());
}

/// Bends an arm so that the hand comes as near to `target` as it can. The elbow stays on the side that it is on.
void SolveTwoBones(SceneObject& upper, SceneObject& lower, const SceneObject& hand, Vec3 target, Vec3 defaultBend) {
    const Vec3 shoulder = upper.position();
    const float upperLength = glm::distance(shoulder, lower.position());
    const float lowerLength = glm::distance(lower.position(), hand.position());
    const Vec3 direction = base::Normalized(target - shoulder);
    // Without a direction or with a bone of no length there is no triangle to solve, and `reach`
    // is a divisor below.
    if (direction == Vec3() || upperLength == 0 || lowerLength == 0) return;

    const auto across = [](Vec3 vector, Vec3 axis) { return base::Normalized(vector - axis * glm::dot(vector, axis)); };
    // The elbow's offset from the line between shoulder and hand. A straight arm has none, and
    // then `defaultBend` decides; if that lies along the direction as well, a sideways axis does.
    const Vec3 bend = across(lower.position() - shoulder, base::Normalized(hand.position() - shoulder));
    Vec3 side = across(bend == Vec3() ? defaultBend : bend, direction);
    if (side == Vec3()) side = base::LookRotation(direction) * base::RIGHT;

    const float reach = glm::distance(shoulder, target);
    // The law of cosines gives how far along the line to the target the elbow stands. With bones
    // of 3 and 4 and a target at 5 it is 18 / 10 = 1.8, and the elbow is 2.4 to the side. A target
    // at 8 would give 3.56, which is clamped to 3: the arm is stretched and the root below is not
    // of a negative number.
    const float along =
        base::Clamp((reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach), -upperLength,
                    upperLength);
    const Vec3 elbow = shoulder + direction * along + side * std::sqrt(upperLength * upperLength - along * along);
    // The upper arm goes first, since it carries the lower arm and the hand; the second call needs
    // their new positions.
    Swing(upper, lower.position(), elbow);
    Swing(lower, hand.position(), target);
}

}  // namespace

void Animator::Describe(base::TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::_controller)
        .Field("speed", &Animator::_speed)
        .Field("bones", &Animator::bones)
        .Method("Play", [](Animator& animator, std::string_view state) { animator.Play(state); })
        .Method("SetTrigger", &Animator::SetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::setController(base::Shared<AnimatorController> controller) {
    _controller = std::move(controller);
    // The next use builds a machine for the new controller.
    _machine.reset();
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    if (!_controller) return;
    if (!HasState(state, layer)) return base::LogWarning("{} has no state '{}'", DebugName(), state);
    for (int index = 0; index < machine().layerCount(); ++index) {
        if (layer != ALL_LAYERS && layer != index) continue;
        // An explicit time, even 0, enters the state again; without one, a layer already in it is
        // left alone.
        if (normalizedTime || CurrentState(index) != state) machine().Play(index, state, normalizedTime.value_or(0));
    }
}

bool Animator::HasState(std::string_view state, int layer) const {
    for (int index = 0; index < machine().layerCount(); ++index) {
        if ((layer == ALL_LAYERS || layer == index) && machine().HasState(index, state)) return true;
    }
    return false;
}

std::string_view Animator::CurrentState(int layer) const {
    return layer >= 0 && layer < machine().layerCount() ? machine().CurrentState(layer) : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    // An empty name stands for a missing layer, for which the machine must not be asked.
    return CurrentState(layer).empty() ? 0 : machine().NormalizedTime(layer);
}

// Parameters of all kinds are numbers in one place, so a bool set to true reads as 1 through
// `GetFloat`.
void Animator::SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
bool Animator::GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
void Animator::SetFloat(std::string_view parameter, float value) { machine().SetParameter(parameter, value); }
float Animator::GetFloat(std::string_view parameter) const { return machine().Parameter(parameter); }
void Animator::SetTrigger(std::string_view parameter) { machine().SetParameter(parameter, 1, /*isTrigger=*/true); }

Ref<SceneObject> Animator::GetBone(HumanBone bone) const {
    const auto named = bones.find(bone);
    // An entry in `bones` wins even if its reference is empty; the search by name is only for
    // bones without an entry.
    return named == bones.end() ? FindPart(object(), base::EnumName(bone)) : named->second;
}

void Animator::OnActivate() { AnimationSystem::Add(*this); }

void Animator::OnDeactivate() {
    // Tests the member itself, so that no machine is built just to be rewound.
    if (_machine && !object().activeInHierarchy()) _machine->Rewind();
}

StateMachine& Animator::machine() const {
    if (!_machine) _machine = std::make_shared<StateMachine>(_controller, object());
    return *_machine;
}

void Animator::Animate(float seconds) {
    // Comes first, so that the machine starts from the pose before the reach. Otherwise the bend
    // would add up on arms that no track moves.
    ReleaseHands();
    machine();
    // Held here, because an event may change the controller.
    const std::shared_ptr<StateMachine> running = _machine;
    running->Advance(seconds * _speed);
    // Without layers the components are still asked once, as for layer 0, so hands can reach
    // without a controller's states.
    for (int layer = 0; layer < std::max(running->layerCount(), 1); ++layer) {
        object().Notify(&Component::OnInverseKinematics, layer);
    }
    // After the notifications, which set the goals and weights.
    Reach(IkGoal::LeftHand);
    Reach(IkGoal::RightHand);
}

void Animator::ShowNewStates() {
    machine();
    const std::shared_ptr<StateMachine> running = _machine;
    running->ShowNewStates();
}

void Animator::ReleaseHands() {
    for (HandGoal& hand : _hands) {
        // `posed` is set only when the arm was moved, and a joint may have gone since.
        for (size_t joint = 0; hand.posed && joint < hand.arm.size(); ++joint) {
            if (hand.arm[joint]) hand.arm[joint]->setLocalRotation((*hand.posed)[joint]);
        }
        hand.posed.reset();
        hand.positionWeight = hand.rotationWeight = 0;
    }
}

void Animator::Reach(IkGoal goal) {
    using enum HumanBone;
    HandGoal& target = Hand(goal);
    if (target.positionWeight <= 0 && target.rotationWeight <= 0) return;
    auto& [upper, lower, hand] = target.arm;
    // The joints are looked up again only when one is missing, so a later change to `bones` has no
    // effect while all three exist.
    if (!upper || !lower || !hand) {
        const bool isLeft = goal == IkGoal::LeftHand;
        upper = GetBone(isLeft ? LeftUpperArm : RightUpperArm);
        lower = GetBone(isLeft ? LeftLowerArm : RightLowerArm);
        hand = GetBone(isLeft ? LeftHand : RightHand);
        if (!upper || !lower || !hand) return;
    }

    // Local rotations, so that restoring them is right even after the body has turned.
    target.posed = {upper->localRotation(), lower->localRotation(), hand->localRotation()};
    if (target.positionWeight > 0) {
        // The weight moves the target, not the joints: at 0.5 the arm reaches for the point
        // halfway between the animated hand and the goal. A straight arm bends backwards and down.
        const Vec3 point = base::Lerp(hand->position(), target.position, target.positionWeight);
        SolveTwoBones(*upper, *lower, *hand, point, -object().forward() - object().up());
    }
    // Last, because bending the arm turns the hand with it.
    hand->setRotation(base::Slerp(hand->rotation(), target.rotation, target.rotationWeight));
}

}  // namespace engine
