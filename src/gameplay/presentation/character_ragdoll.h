#pragma once

#include "engine/animation/human_bone.h"
#include "gameplay/entity/character_entity_module.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace QAL {

/// Hands a character's bones to the physics, and takes them back.
class CharacterRagdoll : public CharacterEntityModule {
public:
    static void Describe(base::TypeBuilder<CharacterRagdoll>& type);

    void SetRagdoll(bool on);
    void SetRagdollLayer(int layer);
    void ThrowRagdoll(base::Vec3 direction, float force);
    void SetVelocity(base::Vec3 velocity);

    // A part without a listed body is left alone.
    void AttachPartTo(engine::HumanBone part, base::Ref<engine::RigidBody> connectedBody);
    void DetachPart(engine::HumanBone part);
    void DetachAll();

    /// Lists the bone's rigid body, if it has one.
    void TryToRegisterBone(engine::HumanBone bone);
    /// Absent unless it is listed.
    base::Ref<engine::RigidBody> FindRigidbodyFromBone(engine::HumanBone bone) const;

    void Initialize(Entity& entity) override;

    std::vector<base::Ref<engine::RigidBody>> ragdoll;  ///< By default, the bodies of the main bones.
    bool startRagdolled = false;
    base::Vec3 anchor;  ///< Of the joint that attaches a part.
    base::Ref<engine::Animator> animator;

private:
    base::Ref<engine::RigidBody> BodyOf(engine::HumanBone bone) const;
};

}  // namespace QAL
