#include "playtest/reward_messages.h"

#include "base/enum_names.h"
#include "base/error.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/records/shop_records.h"
#include "rewards/data/user_data_manager.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "sdk/rewards_servers.h"
#include "sdk/slot.h"

namespace playtest {
namespace {

using Presets = TavraSDK::UI::TavraUIMessage::PresetMessageTypes;
using namespace TavraSDK::UI;

/// An avatar on sale at the rewards server's stand-in.
constexpr std::string_view STAND_IN_AVATAR = "avatar-2";

/// The first item of a record that the rewards client holds, as the screens would show it; empty before it arrives.
template <class Record, class Pick>
std::string First(Pick pick) {
    const auto record = TavraSDK::API::UserDataManager::GetCurrentData<Record>();
    return record ? pick(*record) : "";
}

std::shared_ptr<MessageString> SampleText(Presets preset) {
    const std::string product = First<TavraSDK::ShopDataList>(
        [](const TavraSDK::ShopDataList& shop) { return shop.products.empty() ? "" : shop.products.front().id; });
    switch (preset) {
        case Presets::INSUFFICIENT_FUNDS:
        case Presets::INSUFFICIENT_FUNDS_DEPOSIT: return std::make_shared<InstantPrizeDeposit>(product, 50);
        case Presets::CONFIRM_INSTANT_PRIZE: return std::make_shared<InstantPrizeString>(product);
        case Presets::EMAIL_CHANGE: return std::make_shared<EmailChangeString>();
        case Presets::CONFIRM_DRAW: {
            const auto raffles = TavraSDK::API::UserDataManager::GetCurrentData<TavraSDK::RewardDataList>();
            const auto active = raffles ? raffles->ActiveRewards() : std::vector<TavraSDK::RewardData>();
            if (active.empty()) throw base::Error("the rewards client holds no raffle to enter yet");
            return std::make_shared<RaffleDrawString>(active.front().id, active.front().Get_DrawDateString());
        }
        case Presets::SUCCESS: return std::make_shared<PrizeConfirmedString>();
        case Presets::OFFERWALL_INFO:
        case Presets::OFFERWALL_INFO_DISMISS: {
            const auto servers = sdk::Find<sdk::IRewardsServers>();
            const std::string icon = servers ? servers->RewardsServer() + "images/sample-offer.gif" : "";
            return std::make_shared<OfferInfoString>("Install the game,Reach level 10*Only new players count",
                                                     "Offers pay once the partner confirms them.", icon, nullptr);
        }
        case Presets::GENERIC_CONFIRM:
            // No screen has asked for the avatars yet: their names and prices fill the text once they arrive.
            TavraSDK::API::UserDataManager::RefreshData<TavraSDK::AvatarGet>();
            return std::make_shared<AvatarBuyString>(std::string(STAND_IN_AVATAR));
        case Presets::PLAY_GAMES_LOGIN: return std::make_shared<PlayGamesLoginString>();
        case Presets::PLAY_GAMES_LOGIN_SUCCESS: return std::make_shared<PlayGamesSuccessString>();
        case Presets::ERROR:
            return std::make_shared<ErrorString>(
                base::Json{{"message", "The passcode is not valid: check it in the mail, or ask for a new one"}});
    }
    return nullptr;
}

}  // namespace

void ShowRewardsMessage(std::string_view preset) {
    const auto kind = base::ParseEnum<Presets>(preset);
    if (!kind) throw base::Error("{} is no preset of the rewards message box", preset);
    // The main button closes the box, as the callers' callbacks do once their request is done.
    TavraUIMessage::ShowMessage(*kind, SampleText(*kind), [] { TavraUIMessage::Close(); });
}

}  // namespace playtest
