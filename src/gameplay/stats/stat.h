#pragma once

#include "framework/core/catalogues.h"

namespace engine {
class Sprite;
}

namespace QAL {

/// A named bonus, such as "damage.boost": how its values stack and how they are written.
class Stat : public BaseScriptableType {
public:
    static void Describe(base::TypeBuilder<Stat>& type);

    enum class StackType { ADDITIVE, MULTIPLICATIVE };

    /// A range to roll a value from.
    struct MinMaxValue {
        static void Describe(base::TypeBuilder<MinMaxValue>& type);

        base::Shared<Stat> stat;
        double minValue = 0;
        double maxValue = 0;
    };

    struct MinMaxRarityValue {
        static void Describe(base::TypeBuilder<MinMaxRarityValue>& type);

        base::Shared<Stat> stat;
        double minValue = 0;
        double maxValue = 0;
        float chance = 1;  ///< For the item that owns it; rolling does not look at it.
    };

    /// Such as "+12.5%".
    std::string GetAffectString(double value) const;

    base::Shared<engine::Sprite> icon;
    std::string displayName;  ///< `name` in data.
    std::string description;
    std::string prefix = "+";
    std::string suffix = "%";
    StackType stackType = StackType::ADDITIVE;
};

/// In data: `[stat, value]`.
struct StatValue {
    static void Describe(base::TypeBuilder<StatValue>& type);

    base::Shared<Stat> stat;
    double value = 0;
};

namespace Components {

class StatDatabase : public BaseScriptableTypeDatabase<Stat> {
public:
    /// Distinct ones in the order drawn; all of them when there are no more.
    static std::vector<base::Shared<Stat>> GetRandomStats(int count);
};

}  // namespace Components

using StatReference = BaseScriptableTypeReference<Stat>;

}  // namespace QAL
