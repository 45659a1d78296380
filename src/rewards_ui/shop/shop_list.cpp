#include "rewards_ui/shop/shop_list.h"

#include <cmath>

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/data/server_data_display.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/request_handler.h"
#include "rewards_ui/messages/confirmations.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/screens/id_paths.h"
#include "rewards_ui/screens/optional_parts.h"
#include "rewards_ui/sign_in.h"

namespace TavraSDK::UI {
namespace {

constexpr float AFTER_LIMIT_SECONDS = 0.2f;  ///< Beyond a record's rate limit.

/// Fetches T at once, and again once a fetch made just before the action's answer, as the message box's first
/// template makes, can no longer hold the path back: a refused fetch would leave the page as before the action.
template <class T>
void RefreshAfterAction() {
    API::UserDataManager::RefreshData<T>(0);
    API::UserDataManager::RefreshData<T>(static_cast<float>(T().GetRateLimit()) + AFTER_LIMIT_SECONDS);
}

using Presets = TavraUIMessage::PresetMessageTypes;
using WebRequests::RequestHandler;

/// The amount that a deposit text is made with. Its text offers the whole balance instead, which need not fit in one.
constexpr int OFFERED_DEPOSIT = 50;

}  // namespace

void TavraUIShopList::Describe(base::TypeBuilder<TavraUIShopList>& type) {
    type.Field("cardTemplate", &TavraUIShopList::cardTemplate).Method("RebuildList", &TavraUIShopList::RebuildList);
}

void TavraUIShopList::OnCreate() {
    instance = this;
    cardTemplate->object().SetActive(false);
}

void TavraUIShopList::RefreshInstantPrizes(const base::Shared<ShopDataList>& data) {
    // The first answer is kept even when it holds nothing, so that a server with no products still shows its raffles.
    if (data && (!data->products.empty() || !currentShopData)) currentShopData = data;
    RebuildList();
}

void TavraUIShopList::RefreshRafflePrizes(const base::Shared<RewardDataList>& data) {
    if (data && (!data->AllRewards().empty() || !currentRewardData)) currentRewardData = data;
    RebuildList();
}

base::Ref<TavraUIShopItem> TavraUIShopList::AddCard() {
    const auto copy =
        engine::Instantiate(base::Ref<engine::SceneObject>(&cardTemplate->object()), cardTemplate->object().parent());
    copy->SetActive(true);
    copy->setLocalScale(base::Vec3(1));
    return copy->GetComponent<TavraUIShopItem>();
}

void TavraUIShopList::RebuildList() {
    if (!currentShopData || !currentRewardData) {
        for (const auto& card : std::exchange(items, {})) {
            if (card) card->object().Destroy();
        }
        return;
    }
    // The old cards give way only as the new ones take their places, so that the layout of this very frame, and
    // what the player sees, never holds both or neither.
    std::vector<base::Ref<TavraUIShopItem>> old = std::exchange(items, {});
    std::ranges::move(std::exchange(raffleItems, {}), std::back_inserter(old));
    for (const RewardData& raffle : currentRewardData->ActiveRewards()) {
        if (raffle.isDrawn) continue;
        const auto card = AddCard();
        card->Refresh(raffle);
        raffleItems.push_back(card);
    }
    for (const ShopProductData& product : currentShopData->products) {
        const auto card = AddCard();
        card->Refresh(product);
        items.push_back(card);
    }
    for (const auto& card : old) {
        if (card) card->object().DestroyImmediate();
    }
}

void InstantPrizeList::Describe(base::TypeBuilder<InstantPrizeList>& type) {
    type.Base<API::ServerDataListener<ShopDataList>>();
}

void InstantPrizeList::OnActivate() {
    ServerDataListener::OnActivate();
    API::UserDataManager::RefreshData<ShopDataList>(0);
}

void InstantPrizeList::OnRefresh(const base::Shared<ShopDataList>& data) {
    if (TavraUIShopList::instance) TavraUIShopList::instance->RefreshInstantPrizes(data);
}

void RaffleRewardList::Describe(base::TypeBuilder<RaffleRewardList>& type) {
    type.Base<API::ServerDataListener<RewardDataList>>();
}

void RaffleRewardList::OnActivate() {
    ServerDataListener::OnActivate();
    API::UserDataManager::RefreshData<RewardDataList>(0);
}

void RaffleRewardList::OnRefresh(const base::Shared<RewardDataList>& data) {
    if (TavraUIShopList::instance) TavraUIShopList::instance->RefreshRafflePrizes(data);
}

void TavraUIShopItem::Describe(base::TypeBuilder<TavraUIShopItem>& type) {
    type.Base<API::ServerDataListener<User>>()
        .Field("icon", &TavraUIShopItem::icon)
        .Field("productName", &TavraUIShopItem::productName)
        .Field("productNameRaffle", &TavraUIShopItem::productNameRaffle)
        .Field("price", &TavraUIShopItem::price)
        .Field("depositedSlider", &TavraUIShopItem::depositedSlider)
        .Field("depositedText", &TavraUIShopItem::depositedText)
        .Field("buyButton", &TavraUIShopItem::buyButton)
        .Field("depositButton", &TavraUIShopItem::depositButton)
        .Field("buyRaffleButton", &TavraUIShopItem::buyRaffleButton)
        .Field("unaffordableRaffle", &TavraUIShopItem::unaffordableRaffle)
        .Field("buttonLayout", &TavraUIShopItem::buttonLayout)
        .Field("raffleLayout", &TavraUIShopItem::raffleLayout)
        .Field("raffleLabel", &TavraUIShopItem::raffleLabel)
        .Field("outOfStockOverlay", &TavraUIShopItem::outOfStockOverlay)
        .Field("effects", &TavraUIShopItem::effects)
        .Field("starburst", &TavraUIShopItem::starburst)
        .Method("OnClickBuy", &TavraUIShopItem::OnClickBuy)
        .Method("OnClickDeposit", &TavraUIShopItem::OnClickDeposit);
}

void TavraUIShopItem::OnRefresh(const base::Shared<User>& /*user*/) {
    if (currentData) Refresh(*currentData);
    if (currentRaffleData) Refresh(*currentRaffleData);
}

void TavraUIShopItem::Refresh(const ShopProductData& product) {
    currentData = product;
    currentRaffleData.reset();
    if (!Data) return;
    ImageDownloader::DownloadIconImage(product.secondaryImageUrl, [card = base::Ref(this)](const auto& image) {
        if (card && card->icon && image->texture) card->icon->texture = image->texture;
    });
    const double wholePrice = std::floor(static_cast<float>(product.newPrice));
    Setup(product.name, wholePrice, product.vouchers.empty(), static_cast<float>(product.discount / 100), false);
    buyButton->onClick.Clear();
    if (buyButton->object().activeSelf()) buyButton->onClick.Add(this, [this] { OnClickBuy(); });
    depositButton->onClick.Clear();
    depositButton->onClick.Add(this, [this] { OnClickDeposit(); });
}

void TavraUIShopItem::Refresh(const RewardData& raffle) {
    currentRaffleData = raffle;
    currentData.reset();
    if (!Data) return;
    if (icon) raffle.Assign_SecondaryImage(*icon);
    Setup(raffle.product.name, raffle.price, false, 0, true);
    API::ServerDataDisplay::ShowIn(object(), base::MakeShared<RewardData>(raffle));
    depositButton->onClick.Clear();
    buyRaffleButton->onClick.Clear();
    if (buyRaffleButton->object().activeSelf()) buyRaffleButton->onClick.Add(this, [this] { OnClickBuy(); });
}

void TavraUIShopItem::Setup(const std::string& name, double cost, bool unavailable, float depositFraction,
                            bool raffle) {
    const bool affordable = Data && Data->balance >= cost;
    productName->text = raffle ? "" : name;
    productNameRaffle->text = raffle ? name : "";
    for (const auto& label : price) {
        if (label) label->text = base::ShortestText(base::ShownAmount(cost));
    }
    SetActive(depositButton->object().parent(), !raffle && !affordable);
    SetActive(buyButton, !raffle && affordable);
    SetActive(unaffordableRaffle, raffle && !affordable);
    SetActive(buyRaffleButton, raffle && affordable);
    SetActive(depositedSlider, !raffle);
    if (depositedSlider) depositedSlider->setValue(depositFraction);
    // In single precision, as the fraction came: a product of a float and 100.
    const float deposited = depositFraction * 100.0f;
    depositedText->text = base::WholeAmountText(deposited) + "% Deposited";
    SetActive(buttonLayout, !unavailable);
    SetActive(effects, !unavailable);
    SetActive(starburst, !unavailable);
    SetActive(raffleLayout, raffle && !unavailable);
    SetActive(raffleLabel, raffle);
    SetActive(outOfStockOverlay, unavailable);
}

void TavraUIShopItem::OnClickBuy() {
    if (!SignIn::hasTavraID()) {
        ShowSignInInvitation();
        return;
    }
    if (currentData) {
        TavraUIMessage::ShowMessage(Presets::CONFIRM_INSTANT_PRIZE,
                                    std::make_shared<InstantPrizeString>(currentData->id),
                                    [product = *currentData] { Buy(product); });
    } else if (currentRaffleData) {
        TavraUIMessage::ShowMessage(
            Presets::CONFIRM_DRAW,
            std::make_shared<RaffleDrawString>(currentRaffleData->id, currentRaffleData->Get_DrawDateString()),
            [raffle = *currentRaffleData] { EnterRaffle(raffle); });
    }
}

void TavraUIShopItem::OnClickDeposit() {
    if (!SignIn::hasTavraID()) {
        ShowSignInInvitation();
        return;
    }
    if (!currentData || !Data || Data->balance < 0) return;
    TavraUIMessage::ShowMessage(Presets::INSUFFICIENT_FUNDS_DEPOSIT,
                                std::make_shared<InstantPrizeDeposit>(currentData->id, OFFERED_DEPOSIT),
                                [id = currentData->id] { Deposit(id); });
}

void TavraUIShopItem::OnBought() {
    if (currentData) Buy(*currentData);
}

void TavraUIShopItem::OnEnterRaffle() {
    if (currentRaffleData) EnterRaffle(*currentRaffleData);
}

void TavraUIShopItem::OnMadeDeposit() {
    if (currentData) Deposit(currentData->id);
}

void TavraUIShopItem::Buy(const ShopProductData& product) {
    TavraUIMessage::ShowLoading();
    auto call = PostWithId("shop/buy/", product.id, base::Json{{"id", product.id}}, BUY_RATE_LIMIT);
    AwaitConfirmedAction(
        std::move(call),
        [product] {
            Bridge::TrackEvent("User_Bought_Voucher", {{"type", product.name},
                                                       {"cost", base::ShortestText(product.originalPrice)},
                                                       {"deposited", base::ShortestText(product.discount)}});
            RefreshAfterAction<ShopDataList>();
            RefreshAfterAction<User>();
        },
        std::make_shared<PrizeConfirmedString>(), true);
}

void TavraUIShopItem::EnterRaffle(const RewardData& raffle) {
    TavraUIMessage::ShowLoading();
    // By hand, with a limit of its own: not the raffle record's entry post.
    auto call = RequestHandler::DoPost(
        "userRewards", base::Json{{"rewardId", raffle.id}, {"gameId", Settings::TavraSettings::_GameID()}},
        ENTER_RATE_LIMIT);
    AwaitConfirmedAction(
        std::move(call),
        [raffle] {
            Bridge::TrackEvent("User_Bought_Voucher",
                               {{"type", raffle.product.name}, {"cost", base::ShortestText(raffle.price)}});
            RefreshAfterAction<RewardDataList>();
            RefreshAfterAction<User>();
        },
        std::make_shared<RaffleConfirmedString>(), true);
}

void TavraUIShopItem::Deposit(const std::string& id) {
    TavraUIMessage::ShowLoading();
    auto call = PostWithId("shop/deposit/", id, base::Json::object(), DEPOSIT_RATE_LIMIT);
    AwaitConfirmedAction(
        std::move(call),
        [] {
            RefreshAfterAction<ShopDataList>();
            RefreshAfterAction<User>();
        },
        std::make_shared<DepositConfirmedString>(id), true);
}

}  // namespace TavraSDK::UI
