/*
 * Offers one place from which to drop generic objects, currency, resources and items into the
 * world. The static functions work on the single instance and its templates, and all of them end
 * in the virtual SpawnPickup, so overriding that one changes how every kind is made.
 */
#pragma once

#include "framework/core/singletons.h"
#include "gameplay/pickups/pickup_kinds.h"

namespace QAL {

/// When a pickup that nobody has collected expires, and what happens then.
struct PickupExpiry {
    float expiry = 0;  ///< Real seconds; 0 for never.
    // Travels through the payload as a number, and DESTROY, being 0, is also what Pickup assumes
    // when the key is missing.
    Pickup::ExpiryMode expiryMode = Pickup::ExpiryMode::DESTROY;
};

/// Makes pickups from four templates.
class PickupManager : public SafeInstancedBehaviour<PickupManager> {
public:
    static void Describe(base::TypeBuilder<PickupManager>& type);

    using Handler = base::Action<Pickup::Character>;

    // Adds nothing to `data`: a direct caller has to include the expiry keys if the pickup is to
    // expire.
    virtual base::Ref<Pickup> SpawnPickup(base::Ref<Pickup> original, base::Vec3 position, base::Json data,
                                          Handler onPickup = nullptr);

    /// `model` may be absent.
    static base::Ref<Pickup> SpawnGenericPickup(base::Ref<engine::SceneObject> model, base::Vec3 position,
                                                Handler onCollect = nullptr, std::string_view displayValue = "",
                                                PickupExpiry expiry = {});
    static base::Ref<PickupCurrency> SpawnCurrencyPickup(base::Vec3 position, const CurrencyReference& currency,
                                                         double amount, PickupExpiry expiry = {},
                                                         bool showAmountOnPlayerPickup = false);
    static base::Ref<PickupResource> SpawnResourcePickup(base::Vec3 position, const ResourceReference& resource,
                                                         int amount, bool showUI = false, PickupExpiry expiry = {});
    // Takes over `model` and puts it under the pickup, so pass an instance and not a shared asset.
    static base::Ref<PickupResource> SpawnResourcePickup(base::Ref<engine::SceneObject> model, base::Vec3 position,
                                                         const ResourceReference& resource, int amount,
                                                         bool showUI = false, PickupExpiry expiry = {});
    /// The collector gets this very item.
    static base::Ref<PickupItem> SpawnItemPickup(base::Vec3 position, base::Shared<GameItem> item,
                                                 PickupExpiry expiry = {});

    // A template must be set before its kind is spawned, since SpawnPickup reads its rotation.
    base::Ref<PickupGeneric> templatePickupGeneric;
    base::Ref<PickupCurrency> templatePickupCurrency;
    base::Ref<PickupResource> templatePickupResource;
    base::Ref<PickupItem> templatePickupItem;
};

}  // namespace QAL
