#pragma once

#include "gameplay/economy/currency.h"
#include "gameplay/economy/resource.h"
#include "gameplay/items/item.h"
#include "gameplay/pickups/pickup.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace QAL {

class UIItemDisplay;

// The displays of all kinds may be absent.

/// Any object, which gives nothing by itself.
class PickupGeneric : public Pickup {
public:
    static void Describe(base::TypeBuilder<PickupGeneric>& type);

    base::Ref<engine::Label> displayValue;

private:
    void ReadPayload() override;
};

class PickupCurrency : public Pickup {
public:
    static void Describe(base::TypeBuilder<PickupCurrency>& type);

    base::Ref<engine::Label> displayAmount;
    double amount = 0;
    CurrencyReference currency;
    bool showAmountOnPlayerPickup = false;

private:
    void ReadPayload() override;
    void OnCollect(Character character, Place receivePosition) override;
};

/// Gives what fits, and stays with the rest.
class PickupResource : public Pickup {
public:
    static void Describe(base::TypeBuilder<PickupResource>& type);

    /// The inventory flies the resource itself.
    void PlayCollectAnimation(Place /*target*/, base::Action<> /*callback*/) override {}

    base::Ref<engine::UiImage> displayIcon;
    base::Ref<engine::Label> displayAmount;  ///< Its parent is hidden unless the payload asks for it.
    ResourceReference resource;
    double amount = 0;

private:
    void ReadPayload() override;
    void OnCollect(Character character, Place receivePosition) override;
};

/// Stays where it is while the collector has no room.
class PickupItem : public Pickup {
public:
    static void Describe(base::TypeBuilder<PickupItem>& type);

    void PlayCollectAnimation(Place target, base::Action<> callback) override;

    base::Ref<UIItemDisplay> itemDisplay;
    base::Shared<GameItem> item;

private:
    void ReadPayload() override;
    void OnCollect(Character character, Place receivePosition) override;
};

}  // namespace QAL
