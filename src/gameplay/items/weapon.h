#pragma once

#include "base/math/color.h"
#include "engine/animation/human_bone.h"
#include "gameplay/health/damage.h"
#include "gameplay/items/equipable_item.h"

namespace engine {
class Animator;
}

namespace QAL {

class BaseHealthEntity;
class WeaponAttackFX;

/// The visible part of a weapon.
class WeaponModel : public engine::Component {
public:
    static void Describe(base::TypeBuilder<WeaponModel>& type);

    base::Ref<engine::SceneObject> muzzlePoint;  ///< Where tracers start.
};

namespace ItemSystem {

/// What a character attacks with, from the slot "weapon".
class Weapon : public GameEquipableItem {
public:
    static void Describe(base::TypeBuilder<Weapon>& type);

    enum class DamageTiming { INSTANT, FROM_ANIMATION };

    struct WeaponEquipModel {
        static void Describe(base::TypeBuilder<WeaponEquipModel>& type);

        /// Makes the model, hidden, at its bone, unless it exists.
        void Initialize(const engine::Animator& animator);
        void Show() const { SetShown(true); }
        void Hide() const { SetShown(false); }

        engine::HumanBone bone{};
        base::Ref<WeaponModel> templateModel;  ///< `template` in data.
        base::Ref<WeaponModel> item;

    private:
        void SetShown(bool shown) const;
    };

    const std::type_info& itemType() const override { return typeid(Weapon); }
    std::string itemTypeString() const override { return "Weapon"; }

    /// Attacks the air when there is no target, or with `checkAttackDistance` when it is out of reach.
    virtual void ExecuteAttack(base::Ref<BaseHealthEntity> target, base::Action<> returnControl,
                               bool checkAttackDistance = true);
    virtual void DealDamage(BaseHealthEntity& target);
    /// Fire, ice and explosion come from `from`, by default the owner's stats.
    virtual Damage GetDamage(const StatReader* from = nullptr) const;

    void OnEquip() override;
    void OnDequip() override;

    float attackDistance = 1;
    DamageTiming damageTiming = DamageTiming::FROM_ANIMATION;
    std::string animationSequence = "Punch";
    float delayAfterAttackFinished = 0;  ///< Real seconds.
    base::Shared<WeaponAttackFX> fx;     ///< May be absent. Its own copy, once it has been equipped.
    std::vector<WeaponEquipModel> models;
};

}  // namespace ItemSystem

/// How a weapon's attacks look. The target may be absent.
class WeaponAttackFX : public engine::Asset {
public:
    void Initialize(base::Ref<ItemSystem::Weapon> owner) { weapon = owner; }
    virtual void OnExecuteAttack(base::Ref<BaseHealthEntity> /*target*/) {}
    virtual void OnDealDamage(base::Ref<BaseHealthEntity> /*target*/) {}

    base::Ref<ItemSystem::Weapon> weapon;
};

class WeaponAttackFXMelee : public WeaponAttackFX {
public:
    void OnDealDamage(base::Ref<BaseHealthEntity> target) override;
};

/// A line from each model's muzzle.
class WeaponAttackFXTracer : public WeaponAttackFX {
public:
    static void Describe(base::TypeBuilder<WeaponAttackFXTracer>& type);

    void OnDealDamage(base::Ref<BaseHealthEntity> target) override;

    base::Color color;
};

}  // namespace QAL
