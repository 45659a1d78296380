/*
 * Builds a character out of optional modules and keeps its derived numbers current. Creation
 * attaches the modules, gets health from the base class, and then feeds the stats of equipment and
 * skills into one combined collection. A change of that collection runs OnStatsChanged, which sets
 * the maximum health and the speed factor. The animation is found later, in the first frame, so
 * work that needs it earlier waits in a queue.
 */
#include "gameplay/character/base_character.h"

#include "base/reflection/type_builder.h"
#include "framework/animation/character_animation.h"
#include "gameplay/character/character_cosmetics.h"
#include "gameplay/character/entity_level_xp.h"
#include "gameplay/economy/currency.h"
#include "gameplay/economy/resource.h"
#include "gameplay/health/damageable.h"
#include "gameplay/items/character_equipment.h"
#include "gameplay/items/entity_item_inventory.h"
#include "gameplay/presentation/character_activities.h"
#include "gameplay/presentation/character_dialog.h"
#include "gameplay/presentation/character_hold_objects.h"
#include "gameplay/presentation/character_ragdoll.h"
#include "gameplay/skills/entity_skill_collection.h"

namespace QAL {

void BaseCharacter::Describe(base::TypeBuilder<BaseCharacter>& type) {
    using Self = BaseCharacter;
    type.Base<BaseHealthEntity>();
    type.Field("baseSpeed", &Self::baseSpeed).Field("speedModifier", &Self::speedModifier);
    type.Field("isFrozen", &Self::isFrozen);
    type.Field("useActivitiesModule", &Self::useActivitiesModule).Field("activities", &Self::activities);
    type.Field("useHoldObjectsModule", &Self::useHoldObjectsModule).Field("holdObjects", &Self::holdObjects);
    type.Field("useCharacterDialogModule", &Self::useCharacterDialogModule).Field("dialog", &Self::dialog);
    type.Field("useCurrencyInventoryModule", &Self::useCurrencyInventoryModule).Field("currencies", &Self::currencies);
    type.Field("useItemInventoryModule", &Self::useItemInventoryModule).Field("itemInventory", &Self::itemInventory);
    type.Field("useResourceInventoryModule", &Self::useResourceInventoryModule)
        .Field("resourceInventory", &Self::resourceInventory);
    type.Field("useCharacterEquipmentModule", &Self::useCharacterEquipmentModule).Field("equipment", &Self::equipment);
    type.Field("useLevelXPModule", &Self::useLevelXPModule).Field("levelXP", &Self::levelXP);
    type.Field("useSkillCollectionModule", &Self::useSkillCollectionModule).Field("skills", &Self::skills);
    type.Field("useCharacterCosmeticsModule", &Self::useCharacterCosmeticsModule).Field("cosmetics", &Self::cosmetics);
    type.Field("useRagdollModule", &Self::useRagdollModule).Field("ragdoll", &Self::ragdoll);
}

void BaseCharacter::OnCreate() {
    // Modules come first because the stats below are read from equipment and skills. The base call
    // then sets `health`, which ConnectHealth and OnStatsChanged dereference.
    AttachModules();
    BaseHealthEntity::OnCreate();
    ConnectHealth();

    if (equipment) combinedStats.Combine(equipment->stats);
    if (skills) combinedStats.Combine(skills->stats);
    combinedStats.onCollectionChanged.Add(this, &BaseCharacter::OnStatsChanged);
    // Run once by hand, so that stats present from the start count, and replace the plain base
    // health set in ConnectHealth.
    OnStatsChanged();
}

// A module that is switched off keeps what its field held, which may be null, so test the pointer
// before use, as OnCreate does.
void BaseCharacter::AttachModules() {
    if (useActivitiesModule) activities = InitializeModule(activities);
    if (useHoldObjectsModule) holdObjects = InitializeModule(holdObjects);
    if (useCharacterDialogModule) dialog = InitializeModule(dialog);
    if (useCurrencyInventoryModule) currencies = InitializeModule(currencies);
    if (useItemInventoryModule) itemInventory = InitializeModule(itemInventory);
    if (useResourceInventoryModule) resourceInventory = InitializeModule(resourceInventory);
    if (useCharacterEquipmentModule) equipment = InitializeModule(equipment);
    if (useLevelXPModule) levelXP = InitializeModule(levelXP);
    if (useSkillCollectionModule) skills = InitializeModule(skills);
    if (useCharacterCosmeticsModule) cosmetics = InitializeModule(cosmetics);
    if (useRagdollModule) ragdoll = InitializeModule(ragdoll);
}

void BaseCharacter::ConnectHealth() {
    // Callbacks rather than fixed values, so the answers follow the character as it moves and
    // respect a subclass's overrides.
    health->GetPosition = [this] { return object().position(); };
    health->GetDamageEffectPosition = [this] { return positionHead(); };
    health->GetDamageNumberPosition = [this] { return positionAboveCharacter(); };
    health->GetDamageNumberColor = [this] { return damageNumberColor; };
    health->onDeath.Add(this, &BaseCharacter::OnDeath);
    health->SetMaxHealth(baseHealth, true);
}

void BaseCharacter::OnFirstFrame() {
    BaseHealthEntity::OnFirstFrame();
    animation = GetComponentInChildren<CharacterAnimation>();
    if (!animation) return base::LogError("Character animation cannot be found on {}", name());
    // The queue is emptied before it is raised, so each action runs once. On the error path above
    // it stays untouched, as the actions count on an animation.
    std::exchange(_doWhenCharacterAnimationIsSet, {}).Raise();
}

// A product of factors, where 1 changes nothing. Slows do not add up, as the lowest SLOWED value
// alone counts: base 5, modifier 1, stat factor 1.2 and slows of 0.5 and 0.8 give 5 * 1 * 1.2 *
// 0.5 = 3.
float BaseCharacter::speed() const {
    constexpr auto SLOWED = DamageableAffects::Type::SLOWED;
    const bool isSlowed = health && health->affects.HasAffect(SLOWED);
    const float slowing = isSlowed ? static_cast<float>(health->affects.GetLowestAffectValue(SLOWED)) : 1;
    return baseSpeed * speedModifier * statSpeedModifier * slowing;
}

// The base health is added before the boost, so it is boosted too: a health stat of 20, base 100
// and a factor of 1.5 give (20 + 100) * 1.5 = 180. The stat "speed.boost" is left for
// OnStatsChanged to read.
UnsafeStatCollection BaseCharacter::finalStats() const {
    UnsafeStatCollection stats = combinedStats.Sum();
    stats.SetStat("damage", stats.GetStatValue("damage") * stats.GetStatValueAsPercentageDt("damage.boost"));
    stats.SetStat("health",
                  (stats.GetStatValue("health") + baseHealth) * stats.GetStatValueAsPercentageDt("health.boost"));
    return stats;
}

void BaseCharacter::OnStatsChanged() {
    const UnsafeStatCollection stats = finalStats();
    health->SetMaxHealth(stats.GetStatValue("health"), true);
    statSpeedModifier = static_cast<float>(stats.GetStatValueAsPercentageDt("speed.boost"));
}

// Taking the character's own height keeps it from tilting: from height 1, the point (3, 7, 2) is
// faced as (3, 1, 2).
void BaseCharacter::LookAt(base::Vec3 point) { object().LookAt({point.x, object().position().y, point.z}); }

void BaseCharacter::SetFrozen(bool frozen, std::optional<base::Vec3> lookAt) {
    // Only a flag: code that moves the character must check it, as the joystick player's Tick
    // does.
    isFrozen = frozen;
    DoWhenCharacterAnimationIsSet([this] { animation->SetMovementAnimationSpeed(0); });
    if (lookAt) LookAt(*lookAt);
}

void BaseCharacter::PlayAnimation(std::string_view type, float speed, bool overrideCurrentForce,
                                  base::Action<> onAnimationComplete, base::Action<> onAnimationHit) {
    // Needs `animation`, so a call that may come before the first frame belongs in
    // DoWhenCharacterAnimationIsSet.
    animation->PlayAnimation(type, speed, overrideCurrentForce, std::move(onAnimationComplete),
                             std::move(onAnimationHit));
}

void BaseCharacter::PlayAnimation(std::string_view type, base::Action<> onAnimationComplete,
                                  base::Action<> onAnimationHit) {
    PlayAnimation(type, 1, true, std::move(onAnimationComplete), std::move(onAnimationHit));
}

bool BaseCharacter::IsPlayingAnimation(std::string_view type) const {
    return animation && animation->IsPlayingAnimation(type);
}

void BaseCharacter::DoWhenCharacterAnimationIsSet(base::Action<> action) {
    if (animation) return action();
    _doWhenCharacterAnimationIsSet.Add(std::move(action));
}

BaseCharacter::Transform BaseCharacter::Bone(engine::HumanBone bone) const {
    const Transform found = animation && animation->animator ? animation->animator->GetBone(bone) : nullptr;
    // Falling back to its own object means the result is never null, which lets positionHead and
    // its siblings dereference it unchecked, also before the first frame.
    return found ? found : &object();
}

}  // namespace QAL
