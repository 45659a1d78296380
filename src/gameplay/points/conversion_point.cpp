/*
 * Turns deposited inputs into rewards at fixed ratios. Each tick offers every visitor to
 * HandlePlayerInteraction, which moves the inputs into the point's inventory, consumes the whole
 * multiples and calls OnConvert for the reward. The inventory carries the remainder over to later
 * deposits, whoever makes them.
 */
#include "gameplay/points/conversion_point.h"

#include "base/reflection/type_builder.h"

namespace QAL {

template <class Asset>
void BaseConversionPoint<Asset>::Describe(base::TypeBuilder<BaseConversionPoint>& type) {
    type.template Base<BasePoint<Asset>>().Field("input", &BaseConversionPoint::input);
    type.Field("canDepositPartialAmounts", &BaseConversionPoint::canDepositPartialAmounts);
}

template <class Asset>
void BaseConversionPoint<Asset>::Tick() {
    for (const Character& visitor : this->visitors()) HandlePlayerInteraction(visitor);
}

template <class Asset>
void BaseConversionPoint<Asset>::HandlePlayerInteraction(Character character) {
    InventoryOf<Asset>& purse = this->PurseOf(*character);
    for (const auto& [reference, amountRequired] : input) {
        // Looks at the purse alone. With a ratio of 5 and 3 in the purse, partial deposits take
        // the 3; otherwise the input is skipped, even if 2 are already stored.
        if (purse.GetAmount(reference) < (canDepositPartialAmounts ? 1 : amountRequired)) continue;
        purse.Transfer(*this->inventory, reference);
        onStoredAmountChanged.Raise();

        // Counts earlier remainders too: 3 stored plus 9 deposited at a ratio of 5 gives floor(12
        // / 5) = 2 conversions, which consume 10 and leave 2. A ratio of 0 or less converts
        // nothing, which also avoids the division.
        const double conversions = amountRequired > 0 ? std::floor(GetStoredAmount(reference) / amountRequired) : 0;
        if (conversions < 1) continue;
        this->inventory->ConsumeAmount(reference, conversions * amountRequired);
        // The inputs are consumed by now, so listeners see only the remainder; they run before
        // OnConvert pays the reward.
        onPurchase.Raise(character, conversions);
        OnConvert(character, reference, conversions);
    }
}

template class BaseConversionPoint<Currency>;
template class BaseConversionPoint<Resource>;

void ResourceSalePointRewardCurrency::Describe(base::TypeBuilder<ResourceSalePointRewardCurrency>& type) {
    type.Base<BaseConversionPoint>();
    type.Field("currency", &ResourceSalePointRewardCurrency::currency);
    type.Field("showAmountFloatingText", &ResourceSalePointRewardCurrency::showAmountFloatingText);
}

// Every input pays the same currency at the same rate, so the source reference is ignored.
void ResourceSalePointRewardCurrency::OnConvert(Character character, const Reference& /*from*/, double numPurchases) {
    EntityCurrencyInventory& purse = *character->currencies;
    if (showAmountFloatingText) {
        purse.AddAmountWithFloatingText(currency, numPurchases, &object(), {.playHaptics = true});
    } else {
        purse.AddAmount(currency, numPurchases, &object(), {.playHaptics = true});
    }
}

}  // namespace QAL
