#pragma once

#include <string>
#include <vector>

#include "rewards/data/data_listener.h"
#include "rewards/data/records/dashboard_records.h"

namespace engine {
class Button;
class Label;
class RawImage;
class Slider;
}  // namespace engine

namespace TavraSDK::UI {

class TavraUIShopItem;

/// The SHOP page: one card for each running raffle, then one for each instant prize. It shows nothing until both
/// lists have arrived, and keeps a list when a later answer holds none.
class TavraUIShopList : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUIShopList>& type);

    void RefreshInstantPrizes(const base::Shared<ShopDataList>& data);
    void RefreshRafflePrizes(const base::Shared<RewardDataList>& data);
    void RebuildList();

    /// The page while it exists.
    static inline base::Ref<TavraUIShopList> instance;

    /// Hidden; its copies go under its parent.
    base::Ref<TavraUIShopItem> cardTemplate;
    std::vector<base::Ref<TavraUIShopItem>> items;
    std::vector<base::Ref<TavraUIShopItem>> raffleItems;
    /// The last answers that held at least one product, and one raffle; none before.
    base::Shared<ShopDataList> currentShopData;
    base::Shared<RewardDataList> currentRewardData;

protected:
    void OnCreate() override;

private:
    base::Ref<TavraUIShopItem> AddCard();
};

/// Hands every products answer to the page.
class InstantPrizeList : public API::ServerDataListener<ShopDataList> {
public:
    static void Describe(base::TypeBuilder<InstantPrizeList>& type);

protected:
    void OnActivate() override;
    void OnRefresh(const base::Shared<ShopDataList>& data) override;
};

/// Hands every raffles answer to the page.
class RaffleRewardList : public API::ServerDataListener<RewardDataList> {
public:
    static void Describe(base::TypeBuilder<RaffleRewardList>& type);

protected:
    void OnActivate() override;
    void OnRefresh(const base::Shared<RewardDataList>& data) override;
};

/// One card of the SHOP page, an instant prize or a raffle; its buttons follow the player's balance.
class TavraUIShopItem : public API::ServerDataListener<User> {
public:
    static void Describe(base::TypeBuilder<TavraUIShopItem>& type);

    static constexpr int BUY_RATE_LIMIT = 20;
    static constexpr int ENTER_RATE_LIMIT = 20;
    static constexpr int DEPOSIT_RATE_LIMIT = 20;

    using DataListener::Refresh;
    void Refresh(const ShopProductData& product);
    void Refresh(const RewardData& raffle);
    /// Fills the card; `price` in KRIL, `depositFraction` from 0 to 1.
    void Setup(const std::string& productName, double price, bool unavailable, float depositFraction, bool raffle);

    void OnClickBuy();
    void OnClickDeposit();
    void OnBought();
    void OnEnterRaffle();
    void OnMadeDeposit();

    base::Ref<engine::RawImage> icon;
    base::Ref<engine::Label> productName;
    base::Ref<engine::Label> productNameRaffle;
    std::vector<base::Ref<engine::Label>> price;
    base::Ref<engine::Slider> depositedSlider;
    base::Ref<engine::Label> depositedText;
    base::Ref<engine::Button> buyButton;
    base::Ref<engine::Button> depositButton;
    base::Ref<engine::Button> buyRaffleButton;
    base::Ref<engine::SceneObject> unaffordableRaffle;
    base::Ref<engine::SceneObject> buttonLayout;
    base::Ref<engine::SceneObject> raffleLayout;
    base::Ref<engine::SceneObject> raffleLabel;
    base::Ref<engine::SceneObject> outOfStockOverlay;
    base::Ref<engine::SceneObject> effects;
    base::Ref<engine::SceneObject> starburst;

    /// The prize that the card holds: one of the two.
    std::optional<ShopProductData> currentData;
    std::optional<RewardData> currentRaffleData;

protected:
    void OnRefresh(const base::Shared<User>& user) override;

private:
    // The confirmed actions take their prize by value: a new list destroys every card, also one whose message is
    // open or whose request is on its way, and the action still ends.
    static void Buy(const ShopProductData& product);
    static void EnterRaffle(const RewardData& raffle);
    static void Deposit(const std::string& productId);
};

}  // namespace TavraSDK::UI
