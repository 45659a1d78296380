/*
 * Registers the stat types with reflection, writes a stat's value as text, and draws random stats
 * from the catalogue.
 */
#include "gameplay/stats/stat.h"

#include "base/random.h"
#include "base/reflection/type_builder.h"
#include "engine/ui/sprite.h"
#include "gameplay/economy/currency_util.h"

namespace QAL {

void Stat::Describe(base::TypeBuilder<Stat>& type) {
    type.Base<BaseScriptableType>().Field("name", &Stat::displayName);
    type.Field("icon", &Stat::icon).Field("description", &Stat::description).Field("prefix", &Stat::prefix);
    type.Field("suffix", &Stat::suffix).Field("stackType", &Stat::stackType);
}

void Stat::MinMaxValue::Describe(base::TypeBuilder<MinMaxValue>& type) {
    type.Field("stat", &MinMaxValue::stat).Field("minValue", &MinMaxValue::minValue);
    type.Field("maxValue", &MinMaxValue::maxValue);
}

void Stat::MinMaxRarityValue::Describe(base::TypeBuilder<MinMaxRarityValue>& type) {
    type.Field("stat", &MinMaxRarityValue::stat).Field("minValue", &MinMaxRarityValue::minValue);
    type.Field("maxValue", &MinMaxRarityValue::maxValue).Field("chance", &MinMaxRarityValue::chance);
}

void StatValue::Describe(base::TypeBuilder<StatValue>& type) {
    type.Field("stat", &StatValue::stat).Field("value", &StatValue::value);
}

// The prefix goes in front of negative values too.
std::string Stat::GetAffectString(double value) const { return prefix + NumberText(value) + suffix; }

std::vector<base::Shared<Stat>> Components::StatDatabase::GetRandomStats(int count) {
    // A copy, so that erasing drawn stats leaves the catalogue whole.
    std::vector<base::Shared<Stat>> left = instance()->list;
    std::vector<base::Shared<Stat>> drawn;
    // The signed size makes a zero or negative count draw nothing. Asking for 5 from a catalogue
    // of 3 stops after 3, when the copy runs out.
    while (std::ssize(drawn) < count && !left.empty()) {
        const auto pick = left.begin() + base::Random::Range(0, static_cast<int>(left.size()));
        // Has to come before the erase, which invalidates pick.
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

}  // namespace QAL
