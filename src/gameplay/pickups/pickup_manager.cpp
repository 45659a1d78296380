/*
 * Turns a typed request into a pickup in the world. Each static function packs its arguments into
 * JSON under the keys that the kind's ReadPayload looks for; Spawn adds the expiry, has
 * SpawnPickup copy the template, and attaches the model. The payload is only stored at that point:
 * the pickup reads it in its first frame, or when it is collected sooner. A key renamed here must
 * therefore be renamed in that kind as well.
 */
#include "gameplay/pickups/pickup_manager.h"

#include "base/reflection/type_builder.h"
#include "gameplay/character/base_character.h"
#include "gameplay/items/entity_item_inventory.h"

namespace QAL {

using base::Json;
using base::Ref;
using base::Shared;
using base::Vec3;
using engine::SceneObject;

namespace {

template <class Kind>
Ref<Kind> Spawn(Ref<Kind> original, Ref<SceneObject> model, Vec3 position, const Json& content, PickupExpiry expiry,
                PickupManager::Handler onPickup = nullptr) {
    Json data = Json::object();
    // An expiry of 0 leaves the key out, and without it Pickup starts no timer. 30 seconds with
    // GIVE_TO_PLAYER gives an expiry of 30 and an expiryMode of 1.
    if (expiry.expiry > 0) data["expiry"] = expiry.expiry;
    data["expiryMode"] = static_cast<int>(expiry.expiryMode);
    // Merged last, so the content wins where it has the same key.
    data.update(content);
    const Ref<Pickup> pickup = PickupManager::instance()->SpawnPickup(original, position, data, std::move(onPickup));
    if (model) pickup->SetModel(model);
    return pickup.As<Kind>();
}

}  // namespace

void PickupManager::Describe(base::TypeBuilder<PickupManager>& type) {
    type.Field("templatePickupGeneric", &PickupManager::templatePickupGeneric);
    type.Field("templatePickupCurrency", &PickupManager::templatePickupCurrency);
    type.Field("templatePickupResource", &PickupManager::templatePickupResource);
    type.Field("templatePickupItem", &PickupManager::templatePickupItem);
}

Ref<Pickup> PickupManager::SpawnPickup(Ref<Pickup> original, Vec3 position, Json data, Handler onPickup) {
    const Ref<Pickup> pickup = engine::Instantiate(original, position, original->object().rotation());
    pickup->data = std::move(data);
    // The copy starts without listeners on this event; only the handler given here is added.
    pickup->onPickup.Clear();
    if (onPickup) pickup->onPickup.Add(std::move(onPickup));
    return pickup;
}

Ref<Pickup> PickupManager::SpawnGenericPickup(Ref<SceneObject> model, Vec3 position, Handler onCollect,
                                              std::string_view displayValue, PickupExpiry expiry) {
    Json content = Json::object();
    // Left out when empty, so that the template's own label text stays.
    if (!displayValue.empty()) content["value"] = displayValue;
    return Spawn(instance()->templatePickupGeneric, model, position, content, expiry, std::move(onCollect));
}

Ref<PickupCurrency> PickupManager::SpawnCurrencyPickup(Vec3 position, const CurrencyReference& currency, double amount,
                                                       PickupExpiry expiry, bool showAmountOnPlayerPickup) {
    const Json content{
        {"currency", currency.type}, {"amount", amount}, {"showAmountOnPlayerPickup", showAmountOnPlayerPickup}};
    const Ref<SceneObject> model = currency.data()->worldModel;
    // A copy of the currency's model is handed over, because SetModel moves what it gets under the
    // pickup. A currency without a model keeps the look of the template.
    return Spawn(instance()->templatePickupCurrency, model ? Instantiate(model) : nullptr, position, content, expiry);
}

Ref<PickupResource> PickupManager::SpawnResourcePickup(Vec3 position, const ResourceReference& resource, int amount,
                                                       bool showUI, PickupExpiry expiry) {
    return SpawnResourcePickup(ResourceUtility::SpawnResourceMainModel(resource), position, resource, amount, showUI,
                               expiry);
}

Ref<PickupResource> PickupManager::SpawnResourcePickup(Ref<SceneObject> model, Vec3 position,
                                                       const ResourceReference& resource, int amount, bool showUI,
                                                       PickupExpiry expiry) {
    const Json content{{"resource", resource.type}, {"amount", amount}, {"showUI", showUI}};
    return Spawn(instance()->templatePickupResource, model, position, content, expiry);
}

Ref<PickupItem> PickupManager::SpawnItemPickup(Vec3 position, Shared<GameItem> item, PickupExpiry expiry) {
    // `item` must not be null. The payload describes it by type and state, from which ReadPayload
    // builds a second item for display.
    const Json content{{"item", item->type}, {"data", item->SerializeJSON().dump()}};
    // The handler holds the original item, which therefore lives at least as long as the handler
    // and is what the collector receives. It can use itemInventory untested, because PickupItem
    // marks itself collected only after finding a free slot there.
    return Spawn(instance()->templatePickupItem, nullptr, position, content, expiry,
                 [item](Pickup::Character collector) { collector->itemInventory->AddItem(item); });
}

}  // namespace QAL
