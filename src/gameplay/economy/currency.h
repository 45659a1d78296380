#pragma once

#include "framework/fx/base_fx_manager.h"
#include "gameplay/economy/inventory_module.h"

namespace engine {
class Sprite;
}

namespace QAL {

class BaseCharacter;
class Currency;
class EntityCurrencyInventory;
struct CurrencyReference;

using CurrencyQuantity = BaseScriptableTypeQuantity<Currency>;

/// A kind of money.
class Currency : public BaseScriptableType, public IAmountStyle {
public:
    using Reference = CurrencyReference;

    static void Describe(base::TypeBuilder<Currency>& type);

    // The local player's entries; absent before there is a player. Every change of one saves the player.
    static base::Ref<CurrencyQuantity> playerMoney();
    static base::Ref<CurrencyQuantity> playerGems();
    static base::Ref<CurrencyQuantity> playerEnergy();

    std::string Format(double value) const;
    /// A preview, such as "$123.46k Dollars".
    std::string example() const { return Format(123456) + " " + pluralName; }
    TransferModel transferModel() const;

    std::string FormatAmount(double amount) const override { return Format(amount); }
    base::Color amountColor() const override { return textColor; }

    std::string symbol = "$";
    int decimalPlaces = 2;
    std::string singularName = "Dollar";
    std::string pluralName = "Dollars";
    base::Color textColor;
    base::Shared<engine::Sprite> icon;
    base::Ref<engine::SceneObject> worldModel;  ///< A template: what flies, and what is stacked.
    base::Vec3 worldModelPosition;
    base::Vec3 worldModelRotation;  ///< Degrees.
    float worldModelScale = 1;
};

class CurrencyDatabase : public BaseScriptableTypeDatabase<Currency> {};

struct CurrencyReference : BaseScriptableTypeReference<Currency> {
    using BaseTypeReference::BaseTypeReference;

    // The entry of this currency; absent when there is no such holder or entry.
    base::Ref<CurrencyQuantity> onLocalPlayer() const;
    base::Ref<CurrencyQuantity> OnPlayer(base::Ref<BaseCharacter> character) const;
    base::Ref<CurrencyQuantity> OnEntity(base::Ref<EntityCurrencyInventory> module) const;

    std::string Format(double value) const { return data()->Format(value); }
    std::string FormatName(double value) const { return value <= 1 ? data()->singularName : data()->pluralName; }
};

/// One entry for each currency of the catalogue. The entries stay for as long as the module does.
class EntityCurrencyInventory : public BaseScriptableTypeInventoryEntityModule<Currency> {
public:
    base::Ref<CurrencyQuantity> Get(std::string_view id) const;

    /// The flying add, with the amount floating up when it has arrived.
    double AddAmountWithFloatingText(const CurrencyReference& type, double amount, Place animateFromPosition,
                                     FlightOptions options = {});

    std::string saveKey() const override { return "currencies"; }
    void Initialize(Entity& entity) override;
    /// Keeps the entries, and ignores keys that have none.
    void DeserializeJSON(const base::Json& data) override;

    // Absent when the catalogue has no such currency.
    base::Ref<CurrencyQuantity> money;
    base::Ref<CurrencyQuantity> gems;
    base::Ref<CurrencyQuantity> energy;

private:
    void MakeTransferAnimation(const Quantity& quantity, Place fromPosition, Place toPosition,
                               TransferOptions options) override;
    void RemoveEntries(const std::function<bool(const Quantity&)>& matches) override;
    void CurrencyChanged() { ContentsChanged(); }
};

}  // namespace QAL
