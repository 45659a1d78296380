#pragma once

#include "gameplay/economy/currency.h"
#include "gameplay/purchase/growth_function.h"

namespace QAL {

/// What a buy button needs of the thing that it sells.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;

    virtual void RaiseOnLevelChanged() = 0;
    virtual const CurrencyReference& purchaseCurrency() const = 0;
    virtual bool isPurchased() const = 0;
    virtual bool isMaxLevel() const = 0;
    virtual int currentLevel() const = 0;
    virtual int maxLevel() const = 0;
    /// Of the next level.
    virtual double purchaseCost() const = 0;
    virtual bool canBuyPurchasebleItem() const = 0;
    virtual bool canOfferRVPurchasebleItem() const = 0;
    /// Goes up one level. The caller has taken the payment.
    virtual void BuyPurchaseableItem() = 0;

    base::Event<> onLevelChanged;
};

/// Something that is bought level by level; the same for a data asset and for a component. Everything goes through
/// `level` and `setLevel`, so a subclass can keep the level elsewhere.
class Purchasable : public virtual IPurchasable, public virtual IJsonSerializable {
public:
    static void Describe(base::TypeBuilder<Purchasable>& type);

    enum class CalculationMode { CALCULATED, PRESET_VALUES };

    virtual int level() const { return _level; }
    /// Neither clamps nor raises the event; `SetLevel` does both.
    virtual void setLevel(int level) { _level = level; }

    /// The price of leaving a level, by default the current one. 0 beyond the preset list.
    virtual double GetCost(std::optional<int> atLevel = std::nullopt) const;
    /// False, and nothing happens, at the highest level.
    virtual bool LevelUp(int amount = 1);
    virtual void SetLevel(int newLevel);
    virtual void ResetLevel(bool callLevelChanged = true);
    /// Goes up a level and takes the price from the player, if the player has it.
    virtual void AttemptToBuy();

    virtual bool CheckCurrency() const { return !currency.type.empty() && currency != CurrencyReference::NONE; }
    virtual bool hasPresetValue() const { return costMode == CalculationMode::PRESET_VALUES; }
    virtual bool canAffordPurchasebleItem() const;

    void RaiseOnLevelChanged() override { onLevelChanged.Raise(); }
    const CurrencyReference& purchaseCurrency() const override { return currency; }
    bool isPurchased() const override { return level() > 0; }
    bool isMaxLevel() const override { return maxLevel() > 0 && level() >= maxLevel(); }
    int currentLevel() const override { return level(); }
    int maxLevel() const override;
    double purchaseCost() const override { return GetCost(); }
    bool canBuyPurchasebleItem() const override { return !isMaxLevel(); }
    bool canOfferRVPurchasebleItem() const override { return level() >= rvMinLevel; }
    void BuyPurchaseableItem() override { LevelUp(1); }

    /// `{"level": n}`. Loading neither clamps nor raises the event.
    base::Json SerializeJSON() override { return {{"level", level()}}; }
    void DeserializeJSON(const base::Json& data) override;

    // Previews for whoever sets the prices.
    std::string LevelPrice(int atLevel) const;
    std::string unlockPrice() const { return LevelPrice(0); }
    std::string levelMaxPrice() const { return maxLevel() > 0 ? LevelPrice(maxLevel() - 1) : "n/a"; }

    int rvMinLevel = 1;  ///< The lowest level at which a video may replace the price.
    CurrencyReference currency;
    CalculationMode costMode = CalculationMode::CALCULATED;
    int costLevelOffset = 0;
    GrowthFunctionReference costFunction;
    std::vector<double> presetCosts;
    int setMaxLevel = -1;  ///< When the costs are calculated; -1 is no limit.

private:
    int _level = 0;
};

/// Joins `Purchasable` to a kind of typed object.
template <class Typed>
class TypedPurchasable : public Typed, public Purchasable {
public:
    static void Describe(base::TypeBuilder<TypedPurchasable>& type) { type.template Base<Typed, Purchasable>(); }

    base::Json SerializeJSON() override { return Purchasable::SerializeJSON(); }
    void DeserializeJSON(const base::Json& data) override { Purchasable::DeserializeJSON(data); }
};

using BasePurchasebleScriptable = TypedPurchasable<BaseScriptableType>;
using BasePurchasebleBehaviour = TypedPurchasable<BaseBehaviourType>;

class PurchasableItemScriptable : public BasePurchasebleScriptable {
public:
    /// A new one, which no catalogue has.
    static base::Shared<PurchasableItemScriptable> CreateForRuntime(CurrencyReference currency,
                                                                    GrowthFunctionReference costFunction, int maxLevel);
};

class PurchasableItemBehaviour : public BasePurchasebleBehaviour {};

/// A purchasable whose level is saved with an entity.
class PurchasableEntityModule : public PurchasableItemBehaviour, public IEntityModule {
public:
    base::Ref<Entity> owner() const override { return _owner; }
    std::string saveKey() const override { return "purchasable"; }
    void Initialize(Entity& entity) override { _owner = &entity; }

private:
    base::Ref<Entity> _owner;
};

}  // namespace QAL
