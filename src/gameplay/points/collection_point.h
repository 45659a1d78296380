#pragma once

#include "gameplay/character/base_character.h"
#include "gameplay/points/base_point.h"

namespace QAL {

/// Pays out what it holds. It waits while the visitor's resource inventory is full, whatever it pays.
///
/// Its operations are compiled for `Currency` and `Resource`.
template <class Asset>
class BaseCollectionPoint : public BasePoint<Asset> {
public:
    using typename BasePoint<Asset>::Character;
    using typename BasePoint<Asset>::Reference;

    static void Describe(base::TypeBuilder<BaseCollectionPoint>& type);

    virtual double storedAmount() const { return this->inventory->GetAmount(reference); }
    virtual double storedDisplayAmount() const { return this->inventory->GetDisplayedAmount(reference); }
    virtual bool hasResources() const { return storedAmount() > 0; }
    virtual bool hasDisplayedResources() const { return storedDisplayAmount() > 0; }

    /// Gives what fitted.
    virtual double TransferTo(Character character);
    virtual void TransferFrom(Character character);
    virtual void AddAmount(double amount) { this->inventory->AddAmount(reference, amount); }
    virtual void AddAmount(double amount, base::Ref<engine::SceneObject> sourcePosition, bool playHaptics = false,
                           base::Action<> onAnimationFinished = nullptr);
    virtual void SetReference(Reference held);
    /// Opens or closes the zone as well.
    virtual void SetVisible(bool on);
    virtual void TestDeposit() { AddAmount(100); }

    Reference reference;
    base::Ref<BaseQuantityDisplay<Asset>> display;  ///< May be absent.
    base::Event<> onChanged;
    base::Event<Character, double> onCollect;

protected:
    virtual void OnChanged();
    virtual void OnCollect(Character character, double amount) { onCollect.Raise(character, amount); }
    void OnCreate() override;
    void Tick() override;
};

class ResourceCollectionPoint : public BaseCollectionPoint<Resource> {};

class CurrencyCollectionPoint : public BaseCollectionPoint<Currency> {
public:
    static void Describe(base::TypeBuilder<CurrencyCollectionPoint>& type);

    bool showAmountFloatingText = true;

private:
    void OnCollect(Character character, double amount) override;
};

}  // namespace QAL
