/*
 * Runs the cast of a skill and the clocks that follow it. A cast marks the skill as active and not
 * ready, runs its effect, tells listeners and starts two separate timers, one for the end of the
 * cast and one for the cooldown. The fills and remaining times are worked out from the moment of
 * the last cast.
 */
#include "gameplay/skills/skill.h"

#include "base/reflection/type_builder.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/sprite.h"
#include "framework/timing/invoker.h"
#include "gameplay/character/base_player_character.h"

namespace QAL {

using base::Vec3;

void Skill::Describe(base::TypeBuilder<Skill>& type) {
    type.Base<BaseScriptableType>();
    type.Field("icon", &Skill::icon).Field("template", &Skill::templateExecutable).Field("name", &Skill::displayName);
    type.Field("description", &Skill::description).Field("levelLock", &Skill::levelLock);
    type.Field("baseDuration", &Skill::baseDuration).Field("baseCooldownTime", &Skill::baseCooldownTime);
    type.Field("castType", &Skill::castType).Field("projectedRadius", &Skill::projectedRadius);
    type.Field("projectedTexture", &Skill::projectedTexture).Field("fixedStats", &Skill::fixedStats);
}

float Skill::cooldownTime() const {
    const auto player = BasePlayerCharacter::localPlayer;
    const auto reduction = static_cast<float>(player ? player->combinedStats.GetStatValue("cooldown.reduce") : 0);
    // The reduction has diminishing returns: on a 10 second cooldown, 100 gives 5 seconds and 300
    // gives 2.5.
    return baseCooldownTime * (1 / (1 + reduction / 100));
}

float Skill::ShareOf(float seconds) const {
    // A length of zero counts as fully passed, which also avoids dividing by zero.
    return seconds > 0 ? base::Clamp01((engine::Time::time() - lastCastTime) / seconds) : 1;
}

float Skill::LeftOf(float seconds) const { return std::max(seconds - (engine::Time::time() - lastCastTime), 0.0f); }

void Skill::Cast(std::optional<Vec3> position, bool forceCast) {
    if (!isReady && !forceCast) return;
    // The flags are set before onCast, because EntitySkillCollection reads isActive in its
    // handler.
    isReady = false;
    isActive = true;
    lastCastTime = engine::Time::time();
    if (templateExecutable) {
        // Without a position the effect is made at the origin. The copy is destroyed right after
        // Execute, so anything meant to last must not depend on it.
        const auto effect = engine::Instantiate(templateExecutable, position.value_or(Vec3()), base::Quat());
        effect->Execute(*this);
        effect->object().Destroy();
    }
    onCast.Raise();

    const auto finish = [this] {
        isActive = false;
        onFinish.Raise();
    };
    const auto recover = [this] {
        isReady = true;
        onReady.Raise();
    };
    CInvoker::InvokeDelayed(base::WhileAlive(this, finish), duration());
    // The delay is fixed at the cast. A reduction gained later changes the displayed times but not
    // this timer.
    CInvoker::InvokeDelayed(base::WhileAlive(this, recover), cooldownTime());
}

void Skill::UpdateStats() {
    stats.Clear(false);
    stats.Combine(fixedStats, false);
    stats.RaiseCollectionChanged();
}

void BaseUpgradableSkill::Describe(base::TypeBuilder<BaseUpgradableSkill>& type) {
    type.Base<Skill>();
    type.Field("purchasable", &BaseUpgradableSkill::purchasable);
}

void BaseUpgradableSkill::OnInstanceInitialized() {
    Skill::OnInstanceInitialized();
    // UpdateStats is virtual, so a subclass that scales its stats by level has its own version
    // run.
    purchasable->onLevelChanged.Add(this, &BaseUpgradableSkill::UpdateStats);
}

}  // namespace QAL
