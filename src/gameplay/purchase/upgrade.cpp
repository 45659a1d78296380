/*
 * Adds an effect to a purchasable, taken for each level from a growth function or a preset list,
 * and words it for display. `affectLevel` joins the bought level and the boost, `GetAffect` looks
 * up the effect there, and `Worded` turns the number into text.
 */
#include "gameplay/purchase/upgrade.h"

#include "engine/ui/sprite.h"
#include "gameplay/economy/currency_util.h"

namespace QAL {

template <class Bought>
void WithAffect<Bought>::Describe(base::TypeBuilder<WithAffect>& type) {
    type.template Base<Bought>();
    type.Field("affectMode", &WithAffect::affectMode).Field("affectLevelOffset", &WithAffect::affectLevelOffset);
    type.Field("affectFunction", &WithAffect::affectFunction).Field("presetAffects", &WithAffect::presetAffects);
    type.Field("levelBoost", &WithAffect::_levelBoost);
}

template <class Bought>
void WithAffect<Bought>::SetLevelBoost(int numBoostLevels) {
    setLevelBoost(numBoostLevels);
    // The bought level stays the same, but the effect may not, so listeners such as the upgrade
    // cards have to redraw.
    this->RaiseOnLevelChanged();
}

template <class Bought>
int WithAffect<Bought>::affectLevel() const {
    // Summed as a double, because the sum of two large ints could overflow. Level 3 with a boost
    // of 2 gives 5.
    return base::TruncateToInt(static_cast<double>(this->level()) + levelBoost());
}

template <class Bought>
double WithAffect<Bought>::GetAffect(std::optional<int> atLevel) const {
    // A level that is passed in is taken as it is, without the boost. The offset counts for the
    // function alone: index 2 with an offset of 1 is evaluated at 3.
    const int index = atLevel.value_or(affectLevel());
    if (affectMode == CalculationMode::CALCULATED)
        return affectFunction.Evaluate(static_cast<float>(index) + affectLevelOffset);
    return index >= 0 && index < std::ssize(presetAffects) ? presetAffects[index] : 0;
}

template <class Bought>
double WithAffect<Bought>::GetNextAffect() const {
    return GetAffect(base::TruncateToInt(affectLevel() + 1.0));
}

template <class Bought>
std::string WithAffect<Bought>::GetNextAffectDifferenceString() const {
    // Rounds by way of hundredths: 1.2345 becomes 123.45, then 123, then 1.23.
    return Worded(std::nearbyint((GetNextAffect() - GetAffect()) * 100) / 100);
}

template <class Bought>
bool WithAffect<Bought>::hasPresetValue() const {
    return Bought::hasPresetValue() || affectMode == CalculationMode::PRESET_VALUES;
}

template <class Bought>
int WithAffect<Bought>::maxLevel() const {
    if (affectMode == CalculationMode::CALCULATED) return Bought::maxLevel();
    const auto affects = static_cast<int>(presetAffects.size());
    // Five preset effects with a preset purchase limit of 3 give 3.
    return Bought::hasPresetValue() ? std::min(affects, Bought::maxLevel()) : affects;
}

// The template's bodies are in this file, so a further base class needs its own line here, or its
// users will not link.
template class WithAffect<BasePurchasebleScriptable>;
template class WithAffect<BasePurchasebleBehaviour>;

void Upgrade::Describe(base::TypeBuilder<Upgrade>& type) {
    type.Base<WithAffect>();
    type.Field("affectPrefix", &Upgrade::affectPrefix).Field("affectSuffix", &Upgrade::affectSuffix);
    type.Field("displayName", &Upgrade::displayName).Field("icon", &Upgrade::icon);
}

std::string Upgrade::Worded(double affect) const { return affectPrefix + NumberText(affect) + affectSuffix; }

}  // namespace QAL
