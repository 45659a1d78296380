/*
 * Deals one hit: the dealer's stats are rolled first, then the target is struck, then the area
 * around the hit position. DealDamage wraps the caller's Damage in a Hit, whose steps change
 * baseDamage in place and gather the killed in one result, so their order decides the numbers.
 * Health itself is changed by Damageable.
 */
#include "gameplay/health/damage.h"

#include "base/random.h"
#include "base/text/number_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/core/game_settings.h"
#include "framework/fx/base_fx_manager.h"
#include "gameplay/character/base_character.h"
#include "gameplay/health/damageable.h"

namespace QAL {

using base::Ref;
using base::Vec3;

namespace {

using Affect = DamageableAffects::Type;
using base::Random;

constexpr float STUN_SECONDS = 2;
constexpr float WEAKEN_SECONDS = 5;
constexpr double CRITICAL_FACTOR = 10;
constexpr float BURN_INTERVAL = 0.5f;
constexpr float TEXT_SPACING = 0.5f;

// Takes 0 to 100, whereas Roll takes 0 to 1.
bool RollPercent(double chance) { return chance >= Random::Range(0.0f, 100.0f); }

bool Roll(float chance) { return Random::Range(0.0f, 1.0f) <= chance; }

/// A `Damage` while it is being dealt.
struct Hit {
    void Announce(const Damageable& victim, std::string text, float height = 0) const {
        if (!damage.showNumbers) return;
        Core::BaseFXManager::MakeFloatingText(victim.GetDamageNumberPosition() + base::UP * height, std::move(text),
                                              victim.GetDamageNumberColor());
    }

    void Hurt(Ref<Damageable> victim, double amount) {
        // A victim can be revived between the direct hit and the area hit and die twice, but is
        // listed once.
        if (victim->TakeDamage(amount, dealer) && std::ranges::count(result.killed, victim) == 0)
            result.killed.push_back(victim);
        // Listeners to the death may have destroyed the victim, so the reference is tested again.
        if (victim) Announce(*victim, base::GroupedText(amount, 0, base::Culture::Current()));
    }

    void RollStats(Damageable& target) {
        const StatReader& stats = dealer->combinedStats;
        // Taken before a critical or double hit raises baseDamage: a share of 0.1 on 20 heals 2
        // even if the hit ends up at 80.
        if (const double steal = stats.GetStatValueAsPercentage("life.steal"); steal > 0)
            dealer->health->Heal(steal * damage.baseDamage);
        if (const double stun = stats.GetStatValue("stun.chance"); stun > 0 && RollPercent(stun)) {
            target.affects.ApplyAffect(dealer, Affect::STUNNED, STUN_SECONDS, 0, damage.dotSource);
        }
        if (const double weaken = stats.GetStatValue("weaken"); weaken > 0) {
            target.affects.ApplyAffect(dealer, Affect::WEAKENED, WEAKEN_SECONDS, weaken, damage.dotSource);
        }
        if (damage.allowCritical && RollPercent(stats.GetStatValue("critical.chance"))) {
            result.isCritical = true;
            // A stat share of 0.3 gives 0.3 * 10 = 3 times the damage. A double hit below
            // multiplies this again, to 6 times.
            damage.baseDamage =
                stats.GetStatValueAsPercentageDt("critical.damage") * CRITICAL_FACTOR * damage.baseDamage;
            Announce(target, "CRITICAL HIT", TEXT_SPACING);
        }
        if (const double twice = stats.GetStatValue("double.damage.chance"); twice > 0 && RollPercent(twice)) {
            damage.baseDamage *= 2;
            // Moves up one more step when the critical text already takes the first.
            Announce(target, "DOUBLE DPS", result.isCritical ? 2 * TEXT_SPACING : TEXT_SPACING);
        }
    }

    void Strike(Ref<Damageable> target) {
        if (damage.baseDamage > 0) Hurt(target, damage.baseDamage);
        if (damage.fireDPS > 0 && Roll(damage.fireChance)) {
            target->affects.ApplyAffect(dealer, Affect::ON_FIRE, damage.fireTime, damage.fireDPS, damage.dotSource);
            target->TakeDamageOverTime(dealer, damage.fireDPS, damage.fireTime, BURN_INTERVAL, Damage::Type::FIRE,
                                       damage.dotSource);
        }
        if (damage.iceSlowPercent > 0 && Roll(damage.iceChance)) {
            target->affects.ApplyAffect(dealer, Affect::ICED, damage.iceTime, damage.iceSlowPercent, damage.dotSource);
        }
    }

    void StrikeArea(Vec3 centre) {
        const auto hitboxes = engine::LayerMask::Only(GameSettings::instance()->layerHitbox);
        const int count = engine::Physics::OverlapSphere(centre, damage.aoeRadius, Damage::damageResults, hitboxes);
        // Listed before any is hurt, as a death may deal a hit of its own into the same buffer.
        std::vector<Ref<Damageable>> victims;
        // Only the first `count` entries belong to this query; later ones may be left from earlier
        // hits.
        for (const auto& collider : std::span(Damage::damageResults).first(count)) {
            const auto victim = collider->GetComponentInParent<Damageable>();
            if (victim && !victim->isDead() && !(dealer && victim == dealer->health)) victims.push_back(victim);
        }
        for (const Ref<Damageable>& victim : victims) {
            // The query finds colliders that touch the sphere, but the victim's position has to
            // lie within it: at radius 3, one standing 3.5 away is spared though its collider
            // reaches in. An earlier victim's death may also have removed this one.
            const bool isInReach = victim && glm::distance(victim->GetPosition(), centre) < damage.aoeRadius;
            if (isInReach && Roll(damage.aoeChance)) Hurt(victim, damage.aoeDamage);
        }
    }

    Ref<GameCharacter> dealer;
    Damage& damage;
    Damage::Result result;
};

}  // namespace

Damage::Result Damage::DealDamage(Ref<GameCharacter> dealer, Damage& damage, Vec3 hitPosition, Ref<Damageable> target) {
    if (damage.dirty) {
        base::LogError(
            "You are re-using a Damage() instance, this is not recommended and the damage is not being dealt!");
        return {};
    }
    Hit hit{dealer, damage, {}};
    if (dealer && target) hit.RollStats(*target);
    // A value of 25 leaves three quarters of baseDamage. Life steal has been paid by then, and
    // area damage isn't reduced.
    if (dealer) damage.baseDamage *= 1 - dealer->health->affects.GetHighestAffectValue(Affect::WEAKENED) / 100;
    if (target) hit.Strike(target);
    if (damage.aoeRadius > 0 && damage.aoeDamage > 0) hit.StrikeArea(hitPosition);
    // The baseDamage of the caller's instance may have been multiplied by now, and a second
    // dealing would multiply it again.
    damage.dirty = true;
    return hit.result;
}

}  // namespace QAL
