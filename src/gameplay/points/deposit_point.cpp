/*
 * Collects a price bit by bit from the local player while someone stands in the zone. Tick asks
 * TakeInstalment for a payment, raises the progress or completion event and saves. What is still
 * missing is derived from the inventory's contents, and OnChanged uses it to refresh the zone and
 * the display.
 */
#include "gameplay/points/deposit_point.h"

#include "base/reflection/type_builder.h"
#include "engine/scene/time.h"
#include "gameplay/character/base_player_character.h"

namespace QAL {

using base::Ref;

template <class Asset>
void BaseDepositPoint<Asset>::Describe(base::TypeBuilder<BaseDepositPoint>& type) {
    using Self = BaseDepositPoint;
    type.template Base<BasePoint<Asset>>();
    type.Field("paymentFrequency", &Self::paymentFrequency).Field("reference", &Self::reference);
    type.Field("display", &Self::display).Field("amountRequired", &Self::amountRequired);
}

template <class Asset>
void BaseDepositPoint<Asset>::OnCreate() {
    BasePoint<Asset>::OnCreate();
    this->inventory->onContentsChanged.Add(this, &BaseDepositPoint::OnChanged);
    this->inventory->onDisplayedContentsChanged.Add(this, &BaseDepositPoint::OnChanged);
    // The player may appear after this point. Until then playerInventory is empty, playerAmount
    // gives 0 and no instalment is taken.
    BasePlayerCharacter::DoWhenLocalPlayerExists(
        base::WhileAlive(this, [this] { playerInventory = &this->PurseOf(*BasePlayerCharacter::localPlayer); }));
    if (display) display->SetReference(reference);
}

template <class Asset>
void BaseDepositPoint<Asset>::OnFirstFrame() {
    BasePoint<Asset>::OnFirstFrame();
    OnChanged();
}

template <class Asset>
void BaseDepositPoint<Asset>::Tick() {
    if (isPurchased()) return;
    // A visitor only triggers the payment; the money comes from playerInventory. While the clock
    // stands still, a second visitor in the same tick causes no second instalment.
    for (const Ref<GameCharacter>& visitor : this->visitors()) {
        if (!TakeInstalment()) continue;
        (isPurchased() ? onPurchaseComplete : onPurchaseProgress).Raise();
        // Follows each instalment, after the listeners have run.
        this->Save();
        if (isPurchased()) return this->interactionPoint->CancelInteraction(&visitor->object());
    }
}

template <class Asset>
bool BaseDepositPoint<Asset>::TakeInstalment() {
    constexpr double INSTALMENTS = 10;
    if (playerAmount() <= 0 || engine::Time::time() - lastPurchaseTick <= paymentFrequency) return false;
    // Restarts the wait before the affordability check, so a refused attempt also has to wait for
    // paymentFrequency.
    lastPurchaseTick = engine::Time::time();

    // The cap by requiredMoney prevents overpaying. A price of 95 gives instalments of ceil(9.5) =
    // 10: nine of them, then a last one of 5.
    double amount =
        std::min(paymentFrequency != 0 ? std::ceil(amountRequired / INSTALMENTS) : amountRequired, requiredMoney());
    // A player with 4 left pays 4 of an instalment of 10. At least 1 is asked for, so with a
    // fraction such as 0.5 the check below decides.
    if (amount > playerAmount()) amount = std::max(playerAmount(), 1.0);
    if (!playerInventory->CanAfford(reference, amount)) return false;
    playerInventory->Transfer(*this->inventory, reference, amount, {.playHaptics = true, .animationAmount = 1});
    return true;
}

// Keeps what has been deposited. After 100 of 100, a new price of 150 reopens the zone with 50
// missing. A price lowered to the deposit or below closes it without onPurchaseComplete, which
// only Tick raises.
template <class Asset>
void BaseDepositPoint<Asset>::SetPrice(double price) {
    amountRequired = price;
    OnChanged();
}

template <class Asset>
void BaseDepositPoint<Asset>::OnChanged() {
    RefreshInteractionPoint();
    if (display) display->SetAmount(requiredMoney());
}

template <class Asset>
void BaseDepositPoint<Asset>::RefreshInteractionPoint() {
    if (this->interactionPoint) this->interactionPoint->SetInteractible(!isPurchased());
    if (display) display->SetVisible(!isPurchased());
}

template <class Asset>
void BaseDepositPoint<Asset>::TestDeposit() {
    onPurchaseComplete.Add([] { base::LogInfo("purchase complete"); });
    SetPrice(100);
}

template class BaseDepositPoint<Currency>;
template class BaseDepositPoint<Resource>;

}  // namespace QAL
