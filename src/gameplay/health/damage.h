#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/math/vector.h"
#include "base/ref.h"

namespace engine {
class Collider;
}

namespace QAL {

class Damageable;
class GameCharacter;

/// One hit. It is dealt once; the next needs a new one.
struct Damage {
    /// Passed along with damage, for whoever wants to know.
    enum class Type { DEFAULT, FIRE, ICE, EXPLOSION, POISON };

    struct Result {
        bool isCritical = false;
        std::vector<base::Ref<Damageable>> killed;
    };

    /// Rolls the dealer's combat stats, hits the target, and then everything in the area. Either may be absent.
    static Result DealDamage(base::Ref<GameCharacter> dealer, Damage& damage, base::Vec3 hitPosition,
                             base::Ref<Damageable> target);

    /// Shared by the area queries of all hits. Colliders beyond its size are not hit.
    static inline std::array<base::Ref<engine::Collider>, 128> damageResults;

    // Chances run from 0 to 1, and times are seconds.
    double baseDamage = 0;
    bool allowCritical = true;
    double aoeDamage = 0;
    float aoeRadius = 0;
    float aoeChance = 0;
    double fireDPS = 0;
    float fireTime = 0;
    float fireChance = 1;
    double iceSlowPercent = 0;
    float iceTime = 0;
    float iceChance = 1;
    std::string dotSource = "weapon";  ///< What this hit's effects and burn are filed under.
    bool showNumbers = true;
    bool dirty = false;  ///< It has been dealt.
};

}  // namespace QAL
