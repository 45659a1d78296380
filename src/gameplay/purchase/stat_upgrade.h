#pragma once

#include "gameplay/purchase/upgrade.h"
#include "gameplay/stats/stat_collection.h"

namespace QAL {

/// An upgrade whose effect is the value of a stat.
class IStatUpgrade : public virtual IPurchasable, public virtual IJsonSerializable {
public:
    virtual base::Shared<Stat> stat() const = 0;
    /// Holds the effect, unless that is 0. It is current before anyone hears of a new level.
    virtual StatCollection& stats() = 0;
};

template <class Bought>
class BaseStatUpgrade : public WithAffect<Bought>, public IStatUpgrade {
public:
    static void Describe(base::TypeBuilder<BaseStatUpgrade>& type) {
        type.template Base<WithAffect<Bought>>().Field("statToModify", &BaseStatUpgrade::statToModify);
    }

    base::Shared<Stat> stat() const override { return statToModify; }
    StatCollection& stats() override { return _stats; }

    virtual void RefreshStats() {
        _stats.Clear(false);
        if (statToModify) _stats.AddStat(*statToModify, this->GetAffect(), true, false);
        _stats.RaiseCollectionChanged();
    }

    void RaiseOnLevelChanged() override {
        RefreshStats();
        Bought::RaiseOnLevelChanged();
    }

    base::Shared<Stat> statToModify;

private:
    std::string Worded(double affect) const override {
        return statToModify ? statToModify->GetAffectString(affect) : "";
    }

    StatCollection _stats;
};

class StatUpgradeScriptable : public BaseStatUpgrade<BasePurchasebleScriptable> {
public:
    /// A new one, which no catalogue has.
    static base::Shared<StatUpgradeScriptable> CreateCalculatedUpgrade(CurrencyReference currency,
                                                                       GrowthFunctionReference costFunction,
                                                                       GrowthFunctionReference affectFunction) {
        return MakeCalculated<StatUpgradeScriptable>(std::move(currency), std::move(costFunction),
                                                     std::move(affectFunction));
    }
};

class StatUpgradeBehaviour : public BaseStatUpgrade<BasePurchasebleBehaviour> {};

/// Saves the level of a stat upgrade with an entity, under the stat's id. Without an upgrade it saves nothing.
class StatUpgradeModule : public EntityModule {
public:
    static void Describe(base::TypeBuilder<StatUpgradeModule>& type);

    enum class UpgradeClass { SCRIPTABLE, BEHAVIOUR, INTERFACE };

    /// The one that `upgradeSource` picks.
    base::Ref<IStatUpgrade> upgrade() const;

    std::string saveKey() const override;
    base::Json SerializeJSON() override;
    /// Raises the level event, so that the upgrade's stats follow.
    void DeserializeJSON(const base::Json& data) override;

    UpgradeClass upgradeSource = UpgradeClass::SCRIPTABLE;
    base::Shared<StatUpgradeScriptable> statUpgradeScriptable;
    base::Ref<StatUpgradeBehaviour> statUpgradeBehaviour;
    base::Ref<IStatUpgrade> statUpgradeInterface;  ///< For code to set.
};

}  // namespace QAL
