#include "gameplay/character/base_character.h"

#include "framework/animation/character_animation.h"
#include "gameplay/economy/currency.h"
#include "gameplay/economy/resource.h"

namespace QAL {

void BaseCharacter::Describe(base::TypeBuilder<BaseCharacter>& type) {
    using Self = BaseCharacter;
    type.Base<BaseHealthEntity>();
    type.Field("baseSpeed", &Self::baseSpeed).Field("speedModifier", &Self::speedModifier);
    type.Field("isFrozen", &Self::isFrozen);
    type.Field("useCurrencyInventoryModule", &Self::useCurrencyInventoryModule).Field("currencies", &Self::currencies);
    type.Field("useResourceInventoryModule", &Self::useResourceInventoryModule);
    type.Field("resourceInventory", &Self::resourceInventory);
}

void BaseCharacter::OnCreate() {
    if (useCurrencyInventoryModule) currencies = InitializeModule(currencies);
    if (useResourceInventoryModule) resourceInventory = InitializeModule(resourceInventory);
    BaseHealthEntity::OnCreate();

    combinedStats.onCollectionChanged.Add(this, &BaseCharacter::OnStatsChanged);
    OnStatsChanged();
}

void BaseCharacter::OnFirstFrame() {
    BaseHealthEntity::OnFirstFrame();
    animation = GetComponentInChildren<CharacterAnimation>();
    if (!animation) return base::LogError("Character animation cannot be found on {}", name());
    std::exchange(_doWhenCharacterAnimationIsSet, {}).Raise();
}

float BaseCharacter::speed() const { return baseSpeed * speedModifier * statSpeedModifier; }

UnsafeStatCollection BaseCharacter::finalStats() const {
    UnsafeStatCollection stats = combinedStats.Sum();
    stats.SetStat("damage", stats.GetStatValue("damage") * stats.GetStatValueAsPercentageDt("damage.boost"));
    stats.SetStat("health",
                  (stats.GetStatValue("health") + baseHealth) * stats.GetStatValueAsPercentageDt("health.boost"));
    return stats;
}

void BaseCharacter::OnStatsChanged() {
    const UnsafeStatCollection stats = finalStats();
    statSpeedModifier = static_cast<float>(stats.GetStatValueAsPercentageDt("speed.boost"));
}

void BaseCharacter::LookAt(base::Vec3 point) { object().LookAt({point.x, object().position().y, point.z}); }

void BaseCharacter::SetFrozen(bool frozen, std::optional<base::Vec3> lookAt) {
    isFrozen = frozen;
    DoWhenCharacterAnimationIsSet([this] { animation->SetMovementAnimationSpeed(0); });
    if (lookAt) LookAt(*lookAt);
}

void BaseCharacter::PlayAnimation(std::string_view type, float speed, bool overrideCurrentForce,
                                  base::Action<> onAnimationComplete, base::Action<> onAnimationHit) {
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
    return found ? found : &object();
}

}  // namespace QAL
