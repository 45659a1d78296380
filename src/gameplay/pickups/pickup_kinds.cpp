/*
 * Gives each kind of pickup its payload and its way of handing itself over. ReadPayload takes the
 * kind's own keys from `data`, mostly with the current field as the default, so what the template
 * sets survives a missing key. Currency and resources go into the character's inventory, which
 * gets Arrive as its callback; an item takes the base class's flight, but only if there is room.
 * The item is not put into the inventory here: that is left to a listener of onPickup.
 */
#include "gameplay/pickups/pickup_kinds.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/fx/base_fx_manager.h"
#include "gameplay/character/base_character.h"
#include "gameplay/economy/currency_util.h"
#include "gameplay/items/entity_item_inventory.h"
#include "gameplay/items/ui_item_display.h"

namespace QAL {

using base::Json;
using base::Ref;

using Core::BaseFXManager;

void PickupGeneric::Describe(base::TypeBuilder<PickupGeneric>& type) {
    type.Base<Pickup>();
    type.Field("displayValue", &PickupGeneric::displayValue);
}

void PickupGeneric::ReadPayload() {
    // Without a value the label keeps the text from the template.
    if (displayValue) displayValue->text = data.value("value", displayValue->text);
}

void PickupCurrency::Describe(base::TypeBuilder<PickupCurrency>& type) {
    type.Base<Pickup>();
    type.Field("displayAmount", &PickupCurrency::displayAmount).Field("amount", &PickupCurrency::amount);
    type.Field("currency", &PickupCurrency::currency);
    type.Field("showAmountOnPlayerPickup", &PickupCurrency::showAmountOnPlayerPickup);
}

void PickupCurrency::ReadPayload() {
    showAmountOnPlayerPickup = data.value("showAmountOnPlayerPickup", showAmountOnPlayerPickup);
    amount = data.value("amount", amount);
    // Has to be set before Format, which works on the chosen currency.
    currency.type = data.value("currency", currency.type);
    if (displayAmount) displayAmount->text = currency.Format(amount);
}

void PickupCurrency::OnCollect(Character character, Place /*receivePosition*/) {
    // Only hidden, not destroyed: the object must live on until Arrive.
    object().SetActive(false);
    const auto arrive = base::WhileAlive(this, [this, character] {
        // The character is tested again because it may be gone by the time the currency arrives.
        if (showAmountOnPlayerPickup && character)
            BaseFXManager::MakeFloatingText(character->positionAboveCharacter(), *currency.data(), amount);
        Arrive();
    });
    const double added = character->currencies->AddAmount(currency, amount, &object(), {.callback = arrive});
    MarkCollected(character);
    // Nothing was added, so Arrive is called directly, without the floating text. The pickup
    // counts as collected even then and does not stay behind.
    if (added <= 0) Arrive();
}

void PickupResource::Describe(base::TypeBuilder<PickupResource>& type) {
    type.Base<Pickup>();
    type.Field("displayIcon", &PickupResource::displayIcon).Field("displayAmount", &PickupResource::displayAmount);
    type.Field("resource", &PickupResource::resource).Field("amount", &PickupResource::amount);
}

void PickupResource::ReadPayload() {
    resource.type = data.value("resource", resource.type);
    amount = data.value("amount", amount);
    if (!data.value("showUI", false)) {
        // The parent is hidden rather than the label, so whatever else sits under it goes too.
        if (displayAmount) displayAmount->object().parent()->SetActive(false);
        return;
    }
    if (displayIcon) displayIcon->sprite = resource.data()->icon;
    if (displayAmount) displayAmount->text = "x " + CurrencyUtil::Format(amount, 2);
}

void PickupResource::OnCollect(Character character, Place /*receivePosition*/) {
    EntityResourceInventory& inventory = *character->resourceInventory;
    const double fit = inventory.VirtualAdd(resource, amount);
    // With an amount of 10 and room for 4, 6 remain: the pickup stays visible and uncollected, and
    // can be offered again. With room for all 10, nothing remains and it is hidden and marked.
    amount -= fit;
    if (amount <= 0) {
        object().SetActive(false);
        // Marked before AddAmount gets the callback, since Arrive destroys only what is marked.
        MarkCollected(character);
    }
    // When nothing fits, Arrive is called directly. The pickup is not marked then, so this only
    // serves the waiting listeners.
    if (inventory.AddAmount(resource, fit, &object(), {.playHaptics = true, .callback = arrival()}) <= 0) Arrive();
}

void PickupItem::Describe(base::TypeBuilder<PickupItem>& type) {
    type.Base<Pickup>();
    type.Field("itemDisplay", &PickupItem::itemDisplay);
}

void PickupItem::ReadPayload() {
    if (!data.contains("item")) return;
    item = ItemSystem::ItemDatabase::CreateInstance(data["item"].get<std::string>());
    if (!item) return base::LogError("{} holds an item that the catalogue lacks", DebugName());
    // The item's state is JSON text inside the JSON payload, hence the second parse. Without it
    // the item keeps the state it was created with.
    item->DeserializeJSON(base::ParseJson(data.value("data", "{}")));
    if (itemDisplay) itemDisplay->Refresh(*item);
}

void PickupItem::OnCollect(Character character, Place receivePosition) {
    // Slot 0 is a valid slot; a negative number means that none is free. A character without an
    // item inventory counts as having no room.
    const bool hasRoom = character->itemInventory && character->itemInventory->FindFirstFreeSlotID() >= 0;
    // Without room the pickup is not marked, so Arrive leaves it in place and just serves the
    // waiting listeners.
    hasRoom ? Pickup::OnCollect(character, receivePosition) : Arrive();
}

void PickupItem::PlayCollectAnimation(Place target, base::Action<> callback) {
    constexpr float TEXT_HEIGHT = 1.5f;
    BaseFXManager::MakeCollectStartEffect(object().position());
    if (item)
        BaseFXManager::MakeFloatingText(object().position() + base::UP * TEXT_HEIGHT, item->displayName(),
                                        {0, 1, 0, 1});
    Pickup::PlayCollectAnimation(target, [self = Ref(this), callback = std::move(callback)] {
        // The effect comes first, because the callback may be Arrive, which destroys the object
        // whose position is needed. The reference is tested since the pickup can disappear during
        // the flight.
        if (self) BaseFXManager::MakeCollectEndEffect(self->object().position());
        if (callback) callback();
    });
}

}  // namespace QAL
