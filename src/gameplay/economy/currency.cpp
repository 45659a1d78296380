/*
 * Holds a character's money and finds, loads and shows it. Initialize makes an entry for each
 * currency of the catalogue and hooks its change event; after that the code here alters amounts
 * and leaves the entries in place, so the shortcuts and hooks stay bound. A reference is resolved
 * in steps, from player to inventory to entry, and a missing link gives null. Loading and clearing
 * therefore replace the base class's versions, which drop entries.
 */
#include "gameplay/economy/currency.h"

#include "engine/ui/sprite.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/economy/currency_util.h"

namespace QAL {

using base::Ref;

void Currency::Describe(base::TypeBuilder<Currency>& type) {
    type.Base<BaseScriptableType>();
    type.Field("symbol", &Currency::symbol).Field("decimalPlaces", &Currency::decimalPlaces);
    type.Field("singularName", &Currency::singularName).Field("pluralName", &Currency::pluralName);
    type.Field("textColor", &Currency::textColor).Field("icon", &Currency::icon);
    type.Field("worldModel", &Currency::worldModel).Field("worldModelPosition", &Currency::worldModelPosition);
    type.Field("worldModelRotation", &Currency::worldModelRotation);
    type.Field("worldModelScale", &Currency::worldModelScale);
}

Ref<CurrencyQuantity> Currency::playerMoney() { return CurrencyReference("money").onLocalPlayer(); }

Ref<CurrencyQuantity> Currency::playerGems() { return CurrencyReference("gems").onLocalPlayer(); }

Ref<CurrencyQuantity> Currency::playerEnergy() { return CurrencyReference("energy").onLocalPlayer(); }

std::string Currency::Format(double value) const { return CurrencyUtil::Format(value, decimalPlaces, symbol); }

TransferModel Currency::transferModel() const {
    return {worldModel, worldModelPosition, worldModelRotation, base::Vec3(worldModelScale)};
}

Ref<CurrencyQuantity> CurrencyReference::onLocalPlayer() const { return OnPlayer(BasePlayerCharacter::localPlayer); }

Ref<CurrencyQuantity> CurrencyReference::OnPlayer(Ref<BaseCharacter> character) const {
    return character ? OnEntity(character->currencies) : nullptr;
}

Ref<CurrencyQuantity> CurrencyReference::OnEntity(Ref<EntityCurrencyInventory> module) const {
    return module ? module->Get(type) : nullptr;
}

Ref<CurrencyQuantity> EntityCurrencyInventory::Get(std::string_view id) const {
    const auto found = std::ranges::find(contents, id, &CurrencyQuantity::id);
    return found == contents.end() ? nullptr : found->get();
}

double EntityCurrencyInventory::AddAmountWithFloatingText(const CurrencyReference& type, double amount,
                                                          Place animateFromPosition, FlightOptions options) {
    // The caller's callback is moved into the lambda before the lambda takes its place in the
    // options, so it still runs, and runs first. The owner is checked afterwards because it may be
    // gone by the time the flight ends. When nothing is added there is no flight, so neither the
    // callback nor the text comes.
    options.callback = [entity = owner(), type, amount, callback = std::move(options.callback)] {
        if (callback) callback();
        if (!entity) return;
        const base::Vec3 above = entity->transferAnimationTransform()->position() + base::UP * 0.5f;
        Core::BaseFXManager::MakeFloatingText(above, *type.data(), amount);
    };
    return AddAmount(type, amount, animateFromPosition, std::move(options));
}

void EntityCurrencyInventory::Initialize(Entity& entity) {
    EntityModule::Initialize(entity);
    for (const base::Shared<Currency>& currency : CurrencyDatabase::instance()->list) {
        // Keeps an entry from being hooked twice when the list repeats a currency or Initialize
        // runs again.
        if (Get(currency->type)) continue;
        GetOrAddContent(CreateReference(currency->type)).onChanged.Add(this, &EntityCurrencyInventory::CurrencyChanged);
    }
    // These look up entries that the loop has just made, so they must come after it.
    money = Get("money");
    gems = Get("gems");
    energy = Get("energy");
}

void EntityCurrencyInventory::DeserializeJSON(const base::Json& data) {
    // Works on the existing entries and does not clear them first. A currency that the save does
    // not mention keeps the amount it has, and a bad value costs that one currency, not the whole
    // load.
    for (const auto& [id, amount] : data.items()) {
        const Ref<CurrencyQuantity> entry = Get(id);
        if (!entry) continue;
        if (!amount.is_number()) {
            base::LogError("The saved amount of '{}' is no number, and is ignored", id);
            continue;
        }
        entry->Set(amount.get<double>());
        // Reads the amount back from the entry instead of using the saved number, so the displayed
        // amount matches whatever Set has stored.
        SetDisplayed(entry->reference, entry->amount());
    }
}

void EntityCurrencyInventory::MakeTransferAnimation(const Quantity& quantity, Place fromPosition, Place toPosition,
                                                    TransferOptions options) {
    Core::BaseFXManager::MakeCurrencyTransfer(quantity.data()->transferModel(), quantity.amount(), fromPosition,
                                              toPosition, std::move(options));
}

void EntityCurrencyInventory::RemoveEntries(const std::function<bool(const Quantity&)>& matches) {
    // The shortcuts, the save hook and the counters on screen are all bound to the entries.
    for (const base::Shared<Quantity>& entry : Entries(contents)) {
        // The loop walks a copy of the list that shares its entries, so a listener that adds to
        // the contents while SetDisplayed raises its event cannot upset the iteration.
        if (!matches(*entry)) continue;
        entry->Set(0);
        SetDisplayed(entry->reference, 0);
    }
}

}  // namespace QAL
