/*
 * Turns a stored kind and amount into something a character receives. The Make methods choose the
 * kind and fill the fields that it uses, leaving the rest as they were, so readers must look at
 * the kind first. Giving branches on that kind: at once into the receiver's own modules, through a
 * pickup sent to the receiver, or, for a cosmetic with a sender, through the sender's cosmetics
 * module.
 */
#include "gameplay/economy/base_reward.h"

#include "base/reflection/type_builder.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/economy/currency_util.h"
#include "gameplay/pickups/pickup_manager.h"

namespace QAL {

using base::Ref;
using base::Shared;
using base::Vec3;

void BaseReward::Describe(base::TypeBuilder<BaseReward>& type) {
    type.Field("type", &BaseReward::type).Field("resource", &BaseReward::resource);
    type.Field("currency", &BaseReward::currency).Field("cosmetic", &BaseReward::cosmetic);
    type.Field("amount", &BaseReward::amount);
}

void BaseReward::MakeCurrencyReward(CurrencyReference of, double howMuch) {
    type = Type::CURRENCY;
    currency = std::move(of);
    amount = howMuch;
}

void BaseReward::MakeResourceReward(ResourceReference of, double howMuch) {
    type = Type::RESOURCES;
    resource = std::move(of);
    amount = howMuch;
}

void BaseReward::MakeCosmeticReward(CosmeticItemReference item) {
    type = Type::COSMETIC;
    cosmetic = std::move(item);
}

void BaseReward::GiveInstant(Character receiver) const {
    if (!receiver) receiver = BasePlayerCharacter::localPlayer;
    if (type == Type::CURRENCY) receiver->currencies->Get(currency.type)->Add(amount);
    if (type == Type::RESOURCES) receiver->resourceInventory->AddAmount(resource, std::trunc(amount));
    if (type == Type::COSMETIC) receiver->cosmetics->Show(cosmetic, true);
}

void BaseReward::GiveUsingPickup(Vec3 sourcePosition, Character receiver, base::Action<> onAnimationCompleted) const {
    if (type == Type::NONE) return;
    if (type == Type::COSMETIC) {
        const Shared<CosmeticItem> item = cosmetic.data();
        // The lambda can run after this method has returned, so it holds copies of the id,
        // receiver and callback and needs nothing from the reward. The callback runs even when the
        // receiver is gone.
        const auto deliver = [id = cosmetic.type, receiver, onAnimationCompleted] {
            if (receiver) receiver->cosmetics->Show(id, true);
            if (onAnimationCompleted) onAnimationCompleted();
        };
        return PickupManager::SpawnGenericPickup(Instantiate(item->worldModel), sourcePosition, nullptr,
                                                 item->displayName)
            ->SendToCharacter(receiver, receiver->transformBody(), deliver);
    }
    // The cast gives both arms of the conditional the type Ref<Pickup>. A resource goes in whole
    // units, so 2.9 spawns 2, while a currency keeps its fraction.
    const Ref<Pickup> pickup =
        type == Type::CURRENCY
            ? Ref<Pickup>(PickupManager::SpawnCurrencyPickup(sourcePosition, currency, amount, {}, true))
            : PickupManager::SpawnResourcePickup(sourcePosition, resource, base::TruncateToInt(amount));
    pickup->SendToCharacter(receiver, receiver->transformRightHand(), std::move(onAnimationCompleted));
}

void BaseReward::GiveUsingPickup(Character sender, Character receiver, base::Action<> onAnimationCompleted) const {
    // The sender is used on both paths, so it must be set. It gives up a cosmetic, but for the
    // other kinds it is just the place where the pickup starts.
    if (type == Type::COSMETIC)
        return sender->cosmetics->TransferToCharacter(cosmetic.type, receiver, std::move(onAnimationCompleted));
    GiveUsingPickup(sender->positionRightHand(), receiver, std::move(onAnimationCompleted));
}

std::string BaseReward::asString() const {
    // Currency text is shortened and resource text is not: 1500 gives "$1.5k" with the default
    // symbol, but "1500 x " and the name for a resource.
    switch (type) {
        case Type::CURRENCY: return currency.Format(amount);
        case Type::RESOURCES: return NumberText(amount) + " x " + resource.data()->displayName;
        case Type::COSMETIC: return cosmetic.data()->displayName;
        case Type::NONE: break;
    }
    return "";
}

}  // namespace QAL
