/*
 * Switches a character between animation and physics, and lets its body parts be thrown or fixed
 * to other bodies. The ragdoll list is the shared state: switching, layers, forces and velocities
 * go through it, and a part can be attached or detached singly only if its body is listed. Bones
 * are resolved through the animator, so the calls that use it must wait until the character's
 * animation is set.
 */
#include "gameplay/presentation/character_ragdoll.h"

#include "base/reflection/type_builder.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigid_body.h"
#include "framework/animation/character_animation.h"
#include "framework/core/game_settings.h"
#include "gameplay/character/base_character.h"

namespace QAL {

using base::Ref;
using base::Vec3;
using engine::SceneObject;

namespace {

using engine::HumanBone;
using engine::RigidBody;
using enum HumanBone;

constexpr std::array MAIN_BONES{Hips,          Spine,        Head,          LeftUpperArm,  LeftLowerArm,
                                LeftHand,      LeftUpperLeg, LeftLowerLeg,  LeftFoot,      RightUpperArm,
                                RightLowerArm, RightHand,    RightUpperLeg, RightLowerLeg, RightFoot};

void Detach(Ref<RigidBody> body) {
    // Accepts an absent body or one without a fixed joint, so callers need no checks.
    if (const auto joint = body ? body->GetComponent<engine::FixedJoint>() : nullptr) joint->DestroyComponent();
}

}  // namespace

void CharacterRagdoll::Describe(base::TypeBuilder<CharacterRagdoll>& type) {
    using Self = CharacterRagdoll;
    type.Base<EntityModule>();
    type.Field("ragdoll", &Self::ragdoll).Field("startRagdolled", &Self::startRagdolled);
    type.Field("anchor", &Self::anchor);
}

void CharacterRagdoll::Initialize(Entity& entity) {
    CharacterEntityModule::Initialize(entity);
    character()->DoWhenCharacterAnimationIsSet(base::WhileAlive(this, [this] {
        animator = character()->animation->animator;
        // A list filled in beforehand is kept as it is; only an empty one gets the main bones.
        if (ragdoll.empty()) {
            for (const HumanBone bone : MAIN_BONES) TryToRegisterBone(bone);
        }
        // Comes after the list is filled, since it acts on the listed bodies. It also runs for
        // false, which makes them kinematic from the start.
        SetRagdoll(startRagdolled);
    }));
}

void CharacterRagdoll::SetRagdoll(bool on) {
    // The animator and the physics must not drive the same bones, so one is switched off as the
    // other takes over.
    animator->setEnabled(!on);
    for (const Ref<RigidBody>& body : ragdoll) {
        body->setKinematic(!on);
        body->setInterpolate(true);
    }
    // Applied in both states, so switching the ragdoll off does not restore an earlier layer.
    SetRagdollLayer(GameSettings::instance()->layerRagdoll);
    const SceneObject& own = character()->object();
    // These act on the character as a whole and would compete with the loose bones. A character
    // may lack some of them.
    for (const auto& mover : std::initializer_list<Ref<engine::Component>>{
             own.GetComponent<engine::CharacterController>(), own.GetComponent<engine::NavMeshAgent>(),
             own.GetComponent<engine::CapsuleCollider>()}) {
        if (mover) mover->setEnabled(!on);
    }
}

void CharacterRagdoll::SetRagdollLayer(int layer) {
    for (const Ref<RigidBody>& body : ragdoll) body->object().setLayer(layer);
}

// The length of direction does not count: (0, 0, 5) with a force of 20 gives each body an impulse
// of 20 along z. Lighter bodies therefore fly off faster. Kinematic bodies do not respond to
// forces, so SetRagdoll(true) has to come first.
void CharacterRagdoll::ThrowRagdoll(Vec3 direction, float force) {
    for (const Ref<RigidBody>& body : ragdoll)
        body->AddForce(base::Normalized(direction) * force, engine::ForceMode::Impulse);
}

// Gives every body the same speed whatever its mass, replacing the motion it had.
void CharacterRagdoll::SetVelocity(Vec3 velocity) {
    for (const Ref<RigidBody>& body : ragdoll) body->setVelocity(velocity);
}

void CharacterRagdoll::AttachPartTo(HumanBone part, Ref<RigidBody> connectedBody) {
    const Ref<RigidBody> body = FindRigidbodyFromBone(part);
    if (!body) return;
    // An existing joint is reused, so attaching a part again moves it to the new body instead of
    // holding it to both.
    const auto joint = body->object().GetOrAddComponent<engine::FixedJoint>();
    joint->connectedBody = connectedBody;
    // Switched off so that the joint keeps the connected anchor set next, the connected body's own
    // origin, instead of working one out.
    joint->autoConfigureConnectedAnchor = false;
    joint->connectedAnchor = {};
    joint->anchor = anchor;
}

void CharacterRagdoll::DetachPart(HumanBone part) { Detach(FindRigidbodyFromBone(part)); }

void CharacterRagdoll::DetachAll() { std::ranges::for_each(ragdoll, Detach); }

// Does not look for duplicates. Register a bone once, because a body listed twice would get the
// impulse of ThrowRagdoll twice.
void CharacterRagdoll::TryToRegisterBone(HumanBone bone) {
    if (const Ref<RigidBody> body = BodyOf(bone)) ragdoll.push_back(body);
}

Ref<RigidBody> CharacterRagdoll::FindRigidbodyFromBone(HumanBone bone) const {
    const Ref<RigidBody> body = BodyOf(bone);
    // A bone without a body gives null whatever the count, so callers need only the one check.
    return std::ranges::count(ragdoll, body) > 0 ? body : nullptr;
}

Ref<RigidBody> CharacterRagdoll::BodyOf(HumanBone bone) const {
    const Ref<SceneObject> joint = animator->GetBone(bone);
    return joint ? joint->GetComponent<RigidBody>() : nullptr;
}

}  // namespace QAL
