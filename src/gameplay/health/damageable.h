#pragma once

#include <map>

#include "base/math/color.h"
#include "gameplay/entity/entity.h"
#include "gameplay/health/damage.h"
#include "gameplay/health/damageable_affects.h"

namespace QAL {

/// The health of an entity. It is never saved.
class Damageable : public EntityModule {
public:
    static void Describe(base::TypeBuilder<Damageable>& type);

    bool isDead() const { return health <= 0; }
    bool isFull() const { return dt() >= 1; }
    /// The share of the maximum; 1 when that is 0.
    float dt() const { return maxHealth == 0 ? 1 : static_cast<float>(health / maxHealth); }
    static double Clamp(double value, double min, double max) { return std::min(std::max(value, min), max); }

    /// True when this call killed it. The dead and the invincible take nothing.
    bool TakeDamage(double amount, base::Ref<base::Object> attacker = nullptr,
                    Damage::Type type = Damage::Type::DEFAULT);
    /// Every `frequency` real seconds. While the same source still burns, that burn goes on for longer instead.
    void TakeDamageOverTime(base::Ref<Entity> dealer, double dps, float time, float frequency, Damage::Type type,
                            const std::string& source);
    /// Also revives.
    void Heal(double amount);
    void SetMaxHealth(double max, bool alsoSetHP);
    void SetHealth(double amount);

    void Initialize(Entity& entity) override;

    DamageableAffects affects;
    // A character replaces these by its own.
    std::function<base::Vec3()> GetPosition;
    std::function<base::Color()> GetDamageNumberColor;
    std::function<base::Vec3()> GetDamageEffectPosition;
    std::function<base::Vec3()> GetDamageNumberPosition;

    base::Event<> onDeath;
    base::Event<> onFullyHealed;
    base::Event<double, base::Ref<base::Object>> onTakeDamage;  ///< The amount that was asked for, and the attacker.
    base::Event<> onValueChanged;

    bool isInvincible = false;
    double health = 0;
    double maxHealth = 0;

private:
    std::map<std::string, CInvoker::CallHandle> dotTimers;
};

}  // namespace QAL
