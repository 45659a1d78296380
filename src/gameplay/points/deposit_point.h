#pragma once

#include "gameplay/character/base_character.h"
#include "gameplay/points/base_point.h"

namespace QAL {

/// Takes a price from the local player in ten instalments. What has been paid survives a restart.
///
/// Its operations are compiled for `Currency` and `Resource`.
template <class Asset>
class BaseDepositPoint : public BasePoint<Asset> {
public:
    static void Describe(base::TypeBuilder<BaseDepositPoint>& type);

    double amountDeposited() const { return this->inventory->GetAmount(reference); }
    double playerAmount() const { return playerInventory ? playerInventory->GetAmount(reference) : 0; }
    virtual double requiredMoney() const { return amountRequired - amountDeposited(); }
    virtual bool isPurchased() const { return requiredMoney() <= 0; }

    virtual void SetPrice(double price);
    virtual void RefreshInteractionPoint();
    virtual void TestDeposit();

    float paymentFrequency = 0.1f;  ///< Seconds between instalments; 0 takes all at once.
    typename Asset::Reference reference;
    base::Ref<BaseQuantityDisplay<Asset>> display;  ///< Of what is still missing. May be absent.
    double amountRequired = 0;
    base::Event<> onPurchaseProgress;
    base::Event<> onPurchaseComplete;

protected:
    virtual void OnChanged();
    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;

private:
    /// False when it is not yet time, or the player cannot pay.
    bool TakeInstalment();

    base::Ref<InventoryOf<Asset>> playerInventory;
    float lastPurchaseTick = 0;
};

class ResourceDepositPoint : public BaseDepositPoint<Resource> {};

class CurrencyDepositPoint : public BaseDepositPoint<Currency> {};

}  // namespace QAL
