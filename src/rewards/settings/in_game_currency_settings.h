#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "gameplay/economy/currency.h"
#include "rewards/bridge/handler_interfaces.h"

namespace engine {
class Sprite;
}

namespace TavraSDK {

/// The host game's currency for in-game rewards. The base draws an amount between 100 and 1000 and grants nothing.
class InGameCurrencySettings : public engine::Asset, public Interfaces::IInGameCurrencyFormula {
public:
    static void Describe(base::TypeBuilder<InGameCurrencySettings>& type);

    static constexpr std::string_view LAST_REWARD_KEY = "TavraSettings.lastInGameReward";
    static constexpr int MIN_REWARD = 100;
    static constexpr int MAX_REWARD = 1000;

    /// The amount of the last in-game reward, kept across runs; 0 before the first.
    static float lastReward();
    static void setLastReward(float amount);

    float getInGameCurrencyReward() override;
    float getLastGameCurrencyReward() override { return lastReward(); }

    std::string currencyName;
    std::string currencyPluralName;
    base::Shared<engine::Sprite> currencyIcon;
};

}  // namespace TavraSDK

/// Pays the in-game reward into the local player's currencies: as much as the player holds in money.
class YumoraCurrencySettings : public TavraSDK::InGameCurrencySettings {
public:
    static void Describe(base::TypeBuilder<YumoraCurrencySettings>& type);

    float getInGameCurrencyReward() override;

    QAL::CurrencyReference currencyReference;
};
