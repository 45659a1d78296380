/*
 * Keeps the level of something bought in steps, and works out what each step costs. Price and
 * limit both depend on costMode: a curve with setMaxLevel, or a preset list whose length is the
 * limit. LevelUp, SetLevel and ResetLevel store the level before raising the event, so listeners
 * read the new one.
 */
#include "gameplay/purchase/purchasable.h"

namespace QAL {

void Purchasable::Describe(base::TypeBuilder<Purchasable>& type) {
    type.Field("rvMinLevel", &Purchasable::rvMinLevel).Field("currency", &Purchasable::currency);
    type.Field("costMode", &Purchasable::costMode).Field("costLevelOffset", &Purchasable::costLevelOffset);
    type.Field("costFunction", &Purchasable::costFunction).Field("presetCosts", &Purchasable::presetCosts);
    type.Field("setMaxLevel", &Purchasable::setMaxLevel).Field("level", &Purchasable::_level);
    type.Method("AttemptToBuy", &Purchasable::AttemptToBuy);
}

double Purchasable::GetCost(std::optional<int> atLevel) const {
    // Presets 100 and 250 price levels 0 and 1; level 2 gives 0. In calculated mode, level 2 with
    // an offset of 1 evaluates the curve at 3.
    const int index = atLevel.value_or(level());
    if (costMode == CalculationMode::CALCULATED)
        return costFunction.Evaluate(static_cast<float>(index) + costLevelOffset);
    // A level below the list must not be free.
    return index < std::ssize(presetCosts) && !presetCosts.empty() ? presetCosts[std::max(index, 0)] : 0;
}

bool Purchasable::LevelUp(int amount) {
    if (isMaxLevel()) return false;
    // Adding in double keeps a large amount from overflowing int before the cap is applied.
    const int raised = base::TruncateToInt(static_cast<double>(level()) + amount);
    setLevel(maxLevel() > 0 ? std::min(raised, maxLevel()) : raised);
    RaiseOnLevelChanged();
    return true;
}

void Purchasable::SetLevel(int newLevel) {
    // With a limit of 5, 9 becomes 5 and -2 becomes 0; with -1, 9 stays.
    setLevel(maxLevel() < 0 ? std::max(newLevel, 0) : base::Clamp(newLevel, 0, maxLevel()));
    RaiseOnLevelChanged();
}

void Purchasable::ResetLevel(bool callLevelChanged) {
    setLevel(0);
    if (callLevelChanged) RaiseOnLevelChanged();
}

void Purchasable::AttemptToBuy() {
    // Read before LevelUp, after which GetCost would give the next level's price. The money is
    // taken only if the level rose.
    const double price = GetCost();
    if (canAffordPurchasebleItem() && LevelUp(1)) currency.onLocalPlayer()->Add(-price);
}

bool Purchasable::canAffordPurchasebleItem() const {
    const base::Ref<CurrencyQuantity> purse = purchaseCurrency().onLocalPlayer();
    return purse && purse->CanAfford(GetCost());
}

int Purchasable::maxLevel() const {
    return costMode == CalculationMode::PRESET_VALUES ? static_cast<int>(presetCosts.size()) : setMaxLevel;
}

void Purchasable::DeserializeJSON(const base::Json& data) {
    // Data without a level leaves the present one as it is.
    if (data.contains("level")) setLevel(base::TruncateToInt(data["level"].get<double>()));
}

std::string Purchasable::LevelPrice(int atLevel) const {
    return currency.data() ? currency.Format(GetCost(atLevel)) : "xxx";
}

base::Shared<PurchasableItemScriptable> PurchasableItemScriptable::CreateForRuntime(
    CurrencyReference currency, GrowthFunctionReference costFunction, int maxLevel) {
    auto item = base::MakeShared<PurchasableItemScriptable>();
    item->currency = std::move(currency);
    item->costFunction = std::move(costFunction);
    // costMode keeps its default, CALCULATED, so this limit and the curve are the ones used.
    item->setMaxLevel = maxLevel;
    return item;
}

}  // namespace QAL
