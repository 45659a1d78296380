#pragma once

#include "gameplay/purchase/purchasable.h"

namespace QAL {

/// Gives a purchasable an effect for each level.
///
/// Its operations are compiled for `BasePurchasebleScriptable` and `BasePurchasebleBehaviour`.
template <class Bought>
class WithAffect : public Bought {
public:
    using CalculationMode = Purchasable::CalculationMode;

    static void Describe(base::TypeBuilder<WithAffect>& type);

    /// Levels that count for the effect, but not for the price or the limit. They are not saved.
    virtual int levelBoost() const { return _levelBoost; }
    virtual void setLevelBoost(int levels) { _levelBoost = levels; }
    /// Also raises the level event.
    virtual void SetLevelBoost(int numBoostLevels);
    virtual int affectLevel() const;

    /// By default at the `affectLevel`. 0 outside the preset list, so that needs one entry more than the costs.
    virtual double GetAffect(std::optional<int> atLevel = std::nullopt) const;
    virtual double GetNextAffect() const;
    virtual double GetAffectAsPercentage() const { return GetAffect() / 100; }
    virtual double GetNextAffectAsPercentage() const { return GetNextAffect() / 100; }
    virtual std::string GetAffectString(std::optional<int> atLevel = std::nullopt) const {
        return Worded(GetAffect(atLevel));
    }
    /// What the next level adds, to two decimals.
    virtual std::string GetNextAffectDifferenceString() const;
    std::string unlockAffect() const { return GetAffectString(0); }

    bool hasPresetValue() const override;
    /// The shorter of the preset lists that are in use.
    int maxLevel() const override;

    CalculationMode affectMode = CalculationMode::CALCULATED;
    int affectLevelOffset = 0;
    GrowthFunctionReference affectFunction;
    std::vector<float> presetAffects;

protected:
    /// An effect between its prefix and suffix.
    virtual std::string Worded(double affect) const = 0;

    template <class Concrete>
    static base::Shared<Concrete> MakeCalculated(CurrencyReference currency, GrowthFunctionReference costs,
                                                 GrowthFunctionReference affects) {
        auto upgrade = base::MakeShared<Concrete>();
        upgrade->currency = std::move(currency);
        upgrade->costFunction = std::move(costs);
        upgrade->affectFunction = std::move(affects);
        return upgrade;
    }

private:
    int _levelBoost = 0;
};

class Upgrade : public WithAffect<BasePurchasebleScriptable> {
public:
    static void Describe(base::TypeBuilder<Upgrade>& type);

    /// A new one, which no catalogue has.
    static base::Shared<Upgrade> CreateCalculatedUpgrade(CurrencyReference currency,
                                                         GrowthFunctionReference costFunction,
                                                         GrowthFunctionReference affectFunction) {
        return MakeCalculated<Upgrade>(std::move(currency), std::move(costFunction), std::move(affectFunction));
    }

    std::string affectPrefix = "+";
    std::string affectSuffix = "%";
    std::string displayName;
    base::Shared<engine::Sprite> icon;

private:
    std::string Worded(double affect) const override;
};

}  // namespace QAL
