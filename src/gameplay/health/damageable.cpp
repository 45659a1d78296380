/*
 * Changes an entity's health and raises events for it. Direct hits, burn ticks and healing go
 * through SetHealth, which clamps, whereas SetMaxHealth writes health itself. Burns are timers
 * filed by source that call TakeDamage on each tick.
 */
#include "gameplay/health/damageable.h"

#include "base/reflection/type_builder.h"

namespace QAL {

using base::Ref;

void Damageable::Describe(base::TypeBuilder<Damageable>& type) {
    type.Base<EntityModule>();
    type.Field("isInvincible", &Damageable::isInvincible).Field("health", &Damageable::health);
    type.Field("maxHealth", &Damageable::maxHealth);
}

void Damageable::Initialize(Entity& entity) {
    EntityModule::Initialize(entity);
    GetPosition = [this] { return owner()->object().position(); };
    GetDamageNumberColor = [] { return base::Color{1, 0, 0, 1}; };
    GetDamageEffectPosition = GetDamageNumberPosition = [this] { return owner()->object().position() + base::UP; };
}

bool Damageable::TakeDamage(double amount, Ref<base::Object> attacker, Damage::Type /*type*/) {
    if (isDead() || isInvincible) return false;
    SetHealth(health - amount);
    onTakeDamage.Raise(amount, attacker);
    // Asked after the listeners to onTakeDamage have run, so one that heals the victim averts the
    // death.
    if (isDead()) onDeath.Raise();
    return isDead();
}

void Damageable::TakeDamageOverTime(Ref<Entity> dealer, double dps, float time, float frequency, Damage::Type type,
                                    const std::string& source) {
    const int ticks = frequency > 0 ? base::FloorToInt(time / frequency) : 0;
    std::erase_if(dotTimers, [](const auto& entry) { return !entry.second.IsValid(); });
    if (ticks <= 0) return;
    // A burn of the same source gains ticks but keeps its amount per tick, even if the new dps
    // differs.
    if (const auto burning = dotTimers.find(source); burning != dotTimers.end())
        return burning->second.AddRepetitions(ticks);

    // Spreads the full damage over whole ticks: 4 per second for 1.2 s at 0.5 s makes 2 ticks of
    // 2.4.
    const double amount = time * dps / ticks;
    const auto burn = base::WhileAlive(this, [=, this] { TakeDamage(amount, dealer, type); });
    dotTimers[source] = CInvoker::InvokeDelayedCancelable(burn, frequency, ticks);
}

void Damageable::Heal(double amount) {
    SetHealth(health + amount);
    // Clamping returns maxHealth itself, so the exact comparison holds; it is also true when
    // health was already full.
    if (health == maxHealth) onFullyHealed.Raise();
}

void Damageable::SetMaxHealth(double max, bool alsoSetHP) {
    maxHealth = max;
    if (alsoSetHP) health = max;
    onValueChanged.Raise();
}

void Damageable::SetHealth(double amount) {
    health = Clamp(amount, 0, maxHealth);
    onValueChanged.Raise();
}

}  // namespace QAL
