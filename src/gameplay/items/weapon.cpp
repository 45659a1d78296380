/*
 * Carries a weapon from being equipped to its blow. Equipping gives it an effect of its own and
 * puts its models on the owner's bones. An attack turns the owner to the target, and a strike then
 * deals the damage and draws the effect, either at once or when the animation calls for it. The
 * owner must be set before equipping or attacking, because both go through it.
 */
#include "gameplay/items/weapon.h"

#include "base/reflection/type_builder.h"
#include "engine/animation/animator.h"
#include "framework/animation/character_animation.h"
#include "framework/fx/base_fx_manager.h"
#include "gameplay/character/base_character.h"
#include "gameplay/health/damageable.h"

namespace QAL {

using base::Ref;
using base::Vec3;

using Core::BaseFXManager;

void WeaponModel::Describe(base::TypeBuilder<WeaponModel>& type) {
    type.Field("muzzlePoint", &WeaponModel::muzzlePoint);
}

namespace ItemSystem {

void Weapon::Describe(base::TypeBuilder<Weapon>& type) {
    type.Base<GameEquipableItem>();
    type.Field("attackDistance", &Weapon::attackDistance).Field("damageTiming", &Weapon::damageTiming);
    type.Field("animationSequence", &Weapon::animationSequence);
    type.Field("delayAfterAttackFinished", &Weapon::delayAfterAttackFinished).Field("fx", &Weapon::fx);
    type.Field("models", &Weapon::models);
}

void Weapon::WeaponEquipModel::Describe(base::TypeBuilder<WeaponEquipModel>& type) {
    type.Field("bone", &WeaponEquipModel::bone).Field("template", &WeaponEquipModel::templateModel);
}

void Weapon::WeaponEquipModel::Initialize(const engine::Animator& animator) {
    if (item) return;
    item = engine::Instantiate(templateModel, animator.GetBone(bone));
    Hide();
}

void Weapon::WeaponEquipModel::SetShown(bool shown) const {
    if (item) item->object().SetActive(shown);
}

void Weapon::OnEquip() {
    if (fx) {
        // The effect remembers its weapon, so a shared one would point to whichever weapon was
        // equipped last.
        fx = engine::Assets::Copy(fx);
        fx->Initialize(this);
    }
    // The models need the animator's bones, and the character's animation may not be set yet.
    owner->DoWhenCharacterAnimationIsSet(base::WhileAlive(this, [this] {
        for (WeaponEquipModel& model : models) model.Initialize(*owner->animation->animator);
        for (const WeaponEquipModel& model : models) model.Show();
    }));
}

void Weapon::OnDequip() {
    for (const WeaponEquipModel& model : models) model.Hide();
}

void Weapon::ExecuteAttack(Ref<BaseHealthEntity> target, base::Action<> returnControl, bool checkAttackDistance) {
    // An attack out of reach goes on without a target: the animation and effects still run, but no
    // damage is dealt.
    if (checkAttackDistance && target &&
        glm::distance(target->object().position(), owner->object().position()) > attackDistance)
        target = nullptr;
    if (fx) fx->OnExecuteAttack(target);
    if (target) owner->LookAt(target->object().position());

    const base::Action<> strike = base::WhileAlive(this, [this, target] {
        // With FROM_ANIMATION this runs later, when the owner may be gone.
        if (!owner) return;
        if (target) DealDamage(*target);
        if (fx) fx->OnDealDamage(target);
    });
    // It holds on to the owner, not the weapon: whoever attacked gets control back also after a change of weapons.
    const auto handBack = [attacker = owner, delay = delayAfterAttackFinished,
                           returnControl = std::move(returnControl)] {
        if (attacker && returnControl) CInvoker::InvokeDelayed(base::WhileAlive(attacker.get(), returnControl), delay);
    };
    if (damageTiming == DamageTiming::FROM_ANIMATION) return owner->PlayAnimation(animationSequence, handBack, strike);

    // Here the blow lands at once, and the delay before control returns counts from now, not from
    // the end of the animation.
    if (!animationSequence.empty()) owner->PlayAnimation(animationSequence);
    strike();
    handBack();
}

void Weapon::DealDamage(BaseHealthEntity& target) {
    // Worked out when the blow lands, so stats that changed during the animation count.
    Damage damage = GetDamage();
    Damage::DealDamage(owner, damage, target.object().position(), target.health);
}

Damage Weapon::GetDamage(const StatReader* from) const {
    const StatReader& bonuses = from ? *from : owner->combinedStats;
    Damage damage;
    // Base damage comes from the owner even when `from` is given; only the bonuses follow it.
    damage.baseDamage = owner->finalStats().GetStatValue("damage");
    // An ice.damage of 30 gives an iceSlowPercent of 30 and an iceTime of 3. Ice, fire and
    // explosion are tested apart, so one blow can carry all three.
    if (const double ice = bonuses.GetStatValue("ice.damage"); ice > 0) {
        damage.iceSlowPercent = ice;
        damage.iceTime = 3;
    }
    if (bonuses.GetStatValue("fire.damage") > 0) {
        damage.fireTime = 2;
        damage.fireDPS = damage.baseDamage * bonuses.GetStatValueAsPercentageDt("fire.damage");
    }
    // One stat switches the explosion on, and another sizes it.
    if (bonuses.GetStatValue("explosive.damage") > 0) {
        damage.aoeRadius = 1.5f;
        damage.aoeChance = 1;
        damage.aoeDamage = damage.baseDamage * bonuses.GetStatValueAsPercentageDt("damage.explosive");
    }
    return damage;
}

}  // namespace ItemSystem

void WeaponAttackFXMelee::OnDealDamage(Ref<BaseHealthEntity> target) {
    if (target) BaseFXManager::MakeMeleeHitParticle(target->health->GetDamageEffectPosition());
}

void WeaponAttackFXTracer::Describe(base::TypeBuilder<WeaponAttackFXTracer>& type) {
    type.Field("color", &WeaponAttackFXTracer::color);
}

void WeaponAttackFXTracer::OnDealDamage(Ref<BaseHealthEntity> target) {
    // Relies on OnEquip having made the models. With two of them, one blow on a target shows two
    // tracers and two blood hits.
    for (const ItemSystem::Weapon::WeaponEquipModel& model : weapon->models) {
        const Vec3 muzzle = model.item->muzzlePoint->position();
        // An offset of 3 and 4 along the ground has length 5 and gives 0.6 and 0.8, whatever the
        // height between the two.
        const Vec3 direction = target ? base::Normalized(base::Flat(target->object().position() - muzzle))
                                      : weapon->owner->object().forward();
        BaseFXManager::MakeWeaponTracer(muzzle, direction, color);
        if (target) BaseFXManager::MakeBloodHitParticle(target->health->GetDamageEffectPosition());
    }
}

}  // namespace QAL
