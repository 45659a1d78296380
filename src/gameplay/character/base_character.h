#pragma once

#include "engine/animation/human_bone.h"
#include "gameplay/character/base_health_entity.h"
#include "gameplay/stats/stat_collection.h"

namespace QAL {

class CharacterAnimation;
class CharacterActivities;
class CharacterCosmetics;
class CharacterDialog;
class CharacterEquipment;
class CharacterHoldObjects;
class CharacterRagdoll;
class EntityCurrencyInventory;
class EntityItemInventory;
class EntityLevelXP;
class EntityResourceInventory;
class EntitySkillCollection;

/// The body that all characters share: modules, stats, speed, bones and animation.
class BaseCharacter : public BaseHealthEntity {
public:
    static void Describe(base::TypeBuilder<BaseCharacter>& type);

    using Transform = base::Ref<engine::SceneObject>;

    virtual float speed() const;
    /// The combined stats with the base health and the boosts of damage and health worked in.
    virtual UnsafeStatCollection finalStats() const;

    virtual base::Vec3 positionAboveCharacter() const { return object().position() + base::UP * 2.0f; }
    // A character without that bone gives its own object.
    virtual Transform transformHead() const { return Bone(engine::HumanBone::Head); }
    virtual Transform transformBody() const { return Bone(engine::HumanBone::Spine); }
    virtual Transform transformLeftHand() const { return Bone(engine::HumanBone::LeftHand); }
    virtual Transform transformRightHand() const { return Bone(engine::HumanBone::RightHand); }
    virtual Transform transformLeftFoot() const { return Bone(engine::HumanBone::LeftFoot); }
    virtual Transform transformRightFoot() const { return Bone(engine::HumanBone::RightFoot); }
    base::Vec3 positionHead() const { return transformHead()->position(); }
    base::Vec3 positionBody() const { return transformBody()->position(); }
    base::Vec3 positionLeftHand() const { return transformLeftHand()->position(); }
    base::Vec3 positionRightHand() const { return transformRightHand()->position(); }
    base::Vec3 positionLeftFoot() const { return transformLeftFoot()->position(); }
    base::Vec3 positionRightFoot() const { return transformRightFoot()->position(); }

    /// Turns about the vertical only.
    virtual void LookAt(base::Vec3 point);
    virtual void Teleport(base::Vec3 position) { object().setPosition(position); }
    virtual void SetFrozen(bool frozen, std::optional<base::Vec3> lookAt = std::nullopt);

    virtual void PlayAnimation(std::string_view type, float speed = 1, bool overrideCurrentForce = true,
                               base::Action<> onAnimationComplete = nullptr, base::Action<> onAnimationHit = nullptr);
    void PlayAnimation(std::string_view type, base::Action<> onAnimationComplete,
                       base::Action<> onAnimationHit = nullptr);
    virtual bool IsPlayingAnimation(std::string_view type = "") const;
    /// Runs `action` now, or else in the first frame, which finds the animation.
    void DoWhenCharacterAnimationIsSet(base::Action<> action);

    float baseSpeed = 5;

    // A module that is in use and not given is looked for, or else added.
    bool useActivitiesModule = true;
    base::Ref<CharacterActivities> activities;
    bool useHoldObjectsModule = true;
    base::Ref<CharacterHoldObjects> holdObjects;
    bool useCharacterDialogModule = true;
    base::Ref<CharacterDialog> dialog;
    bool useCurrencyInventoryModule = true;
    base::Ref<EntityCurrencyInventory> currencies;
    bool useItemInventoryModule = true;
    base::Ref<EntityItemInventory> itemInventory;
    bool useResourceInventoryModule = true;
    base::Ref<EntityResourceInventory> resourceInventory;
    bool useCharacterEquipmentModule = true;
    base::Ref<CharacterEquipment> equipment;
    bool useLevelXPModule = true;
    base::Ref<EntityLevelXP> levelXP;
    bool useSkillCollectionModule = true;
    base::Ref<EntitySkillCollection> skills;
    bool useCharacterCosmeticsModule = true;
    base::Ref<CharacterCosmetics> cosmetics;
    bool useRagdollModule = true;
    base::Ref<CharacterRagdoll> ragdoll;

    base::Ref<CharacterAnimation> animation;
    float speedModifier = 1;
    float statSpeedModifier = 1;  ///< Follows the stat "speed.boost".
    CombinedStatCollection combinedStats;
    bool isFrozen = false;

protected:
    BaseCharacter() = default;

    void OnCreate() override;
    void OnFirstFrame() override;
    virtual void OnStatsChanged();
    virtual void OnDeath() {}

private:
    void AttachModules();
    void ConnectHealth();
    Transform Bone(engine::HumanBone bone) const;

    base::Event<> _doWhenCharacterAnimationIsSet;
};

/// What owns character modules and deals damage.
class GameCharacter : public BaseCharacter {};

}  // namespace QAL
