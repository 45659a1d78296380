#pragma once

#include "gameplay/character/base_character.h"
#include "gameplay/points/base_point.h"

namespace QAL {

/// Takes all of its inputs from a visitor, pays for each full ratio, and keeps the rest for next time.
///
/// Its operations are compiled for `Currency` and `Resource`.
template <class Asset>
class BaseConversionPoint : public BasePoint<Asset> {
public:
    using typename BasePoint<Asset>::Character;
    using typename BasePoint<Asset>::Reference;

    static void Describe(base::TypeBuilder<BaseConversionPoint>& type);

    struct ConversionRatio {
        static void Describe(base::TypeBuilder<ConversionRatio>& type) {
            type.Field("reference", &ConversionRatio::reference)
                .Field("amountRequired", &ConversionRatio::amountRequired);
        }

        Reference reference;
        double amountRequired = 1;
    };

    double GetStoredAmount(const Reference& of) const { return this->inventory->GetAmount(of); }
    virtual void HandlePlayerInteraction(Character character);

    std::vector<ConversionRatio> input;
    bool canDepositPartialAmounts = true;
    base::Event<Character, double> onPurchase;  ///< With the number of conversions.
    base::Event<> onStoredAmountChanged;

protected:
    virtual void OnConvert(Character character, const Reference& from, double numPurchases) = 0;
    void Tick() override;
};

/// Pays one unit of a currency for each conversion.
class ResourceSalePointRewardCurrency : public BaseConversionPoint<Resource> {
public:
    static void Describe(base::TypeBuilder<ResourceSalePointRewardCurrency>& type);

    CurrencyReference currency;
    bool showAmountFloatingText = true;

private:
    void OnConvert(Character character, const Reference& from, double numPurchases) override;
};

}  // namespace QAL
