#pragma once

#include "gameplay/economy/currency.h"

namespace engine {
class Label;
}

namespace QAL {

/// Writes the amount of one currency into every label at and below its object.
class UICurrencyDisplay : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UICurrencyDisplay>& type);

    /// In which direction the number counts toward a new amount instead of jumping to it.
    enum class NumberBehaviour { INSTANT, COUNT_WHEN_ADDING, COUNT_WHEN_SPENDING, COUNT_BOTH };

    virtual void RefreshInstant();
    virtual void Refresh();

    CurrencyReference currency;
    bool useLocalPlayer = true;
    base::Ref<EntityCurrencyInventory> owner;  ///< Whose amount it is, when not the player's.
    NumberBehaviour numberBehaviour = NumberBehaviour::INSTANT;
    float countSpeed = 5;

protected:
    virtual void Setup();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;

    std::vector<base::Ref<engine::Label>> text;
    double displayMoney = 0;
    double lastDisplayMoney = -1;
    base::Ref<CurrencyQuantity> localCurrency;
};

}  // namespace QAL
