#pragma once

#include <optional>

#include "framework/timing/invoker.h"

namespace QAL {

class Entity;

/// The timed status effects on one `Damageable`. They end on real time.
class DamageableAffects : public base::Object {
public:
    enum class Type { ICED, ON_FIRE, STUNNED, WEAKENED, SLOWED, POISONED };

    struct Affector {
        base::Ref<Entity> dealer;
        Type affect = Type::ICED;
        float expiry = 0;  ///< In game time. Only for information.
        double value = 0;
        std::string source;
        CInvoker::CallHandle timer;
    };

    /// A second application from the same source only renews the duration.
    void ApplyAffect(base::Ref<Entity> dealer, Type affect, float time, double affectValue, const std::string& source);

    // Without a source, any source counts.
    bool HasAffect(Type affect, std::optional<std::string_view> source = std::nullopt) const;
    /// Removes the first that matches; false when there is none.
    bool RemoveAffect(Type affect, std::optional<std::string_view> source = std::nullopt);
    void RemoveAllAffects();
    void CheckAffectEnded(Type affect);

    // 0 when there is no such effect.
    double GetHighestAffectValue(Type affect) const;
    double GetLowestAffectValue(Type affect) const;

    base::Event<Type> onBeginAffect;   ///< With the first effect of a type.
    base::Event<Type> onFinishAffect;  ///< With the end of the last.
    std::vector<Affector> affectors;
};

}  // namespace QAL
