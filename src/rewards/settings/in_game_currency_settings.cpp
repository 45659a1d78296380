/*
 * Works out the amount of an in-game reward and remembers it in the device preferences. Both
 * formulas end in setLastReward under one shared key, so the last amount reads the same whichever
 * settings class produced it. Asking for a reward is not a plain read: each call overwrites that
 * amount, and the derived class may also pay out.
 */
#include "rewards/settings/in_game_currency_settings.h"

#include "base/random.h"
#include "device/preferences.h"
#include "engine/ui/sprite.h"

namespace TavraSDK {

void InGameCurrencySettings::Describe(base::TypeBuilder<InGameCurrencySettings>& type) {
    type.Base<engine::Asset>()
        .Field("currencyName", &InGameCurrencySettings::currencyName)
        .Field("currencyPluralName", &InGameCurrencySettings::currencyPluralName)
        .Field("currencyIcon", &InGameCurrencySettings::currencyIcon);
}

float InGameCurrencySettings::lastReward() { return device::Preferences::GetFloat(LAST_REWARD_KEY, 0); }

void InGameCurrencySettings::setLastReward(float amount) { device::Preferences::SetFloat(LAST_REWARD_KEY, amount); }

float InGameCurrencySettings::getInGameCurrencyReward() {
    // Whole amounts, so that both ends can come up.
    const auto amount = static_cast<float>(base::Random::Range(MIN_REWARD, MAX_REWARD + 1));
    setLastReward(amount);
    return amount;
}

}  // namespace TavraSDK

void YumoraCurrencySettings::Describe(base::TypeBuilder<YumoraCurrencySettings>& type) {
    type.Base<TavraSDK::InGameCurrencySettings>().Field("currencyReference",
                                                        &YumoraCurrencySettings::currencyReference);
}

float YumoraCurrencySettings::getInGameCurrencyReward() {
    const auto money = QAL::Currency::playerMoney();
    // Copied before the payment, so the stored and returned figure is what was held beforehand:
    // with 250 held, 250 is added and 250 reported. Without a money record it is 0 and nothing is
    // added.
    const double amount = money ? money->amount() : 0;
    if (const auto target = currencyReference.onLocalPlayer(); target && amount > 0) target->Add(amount, false);
    setLastReward(static_cast<float>(amount));
    return static_cast<float>(amount);
}
