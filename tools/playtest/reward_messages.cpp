#include "playtest/reward_messages.h"

#include "base/enum_names.h"
#include "base/error.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "sdk/rewards_servers.h"
#include "sdk/slot.h"

namespace playtest {
namespace {

using Presets = TavraSDK::UI::TavraUIMessage::PresetMessageTypes;
using namespace TavraSDK::UI;

// Of the stand-in's shop and raffles.
constexpr std::string_view PRODUCT = "headphones";
constexpr std::string_view RAFFLE = "weekly";

std::shared_ptr<MessageString> SampleText(Presets preset) {
    const std::string product(PRODUCT);
    switch (preset) {
        case Presets::INSUFFICIENT_FUNDS:
        case Presets::INSUFFICIENT_FUNDS_DEPOSIT: return std::make_shared<InstantPrizeDeposit>(product, 50);
        case Presets::CONFIRM_INSTANT_PRIZE: return std::make_shared<InstantPrizeString>(product);
        case Presets::EMAIL_CHANGE: return std::make_shared<EmailChangeString>();
        case Presets::CONFIRM_DRAW: return std::make_shared<RaffleDrawString>(std::string(RAFFLE), "Monday, 4 January");
        case Presets::SUCCESS: return std::make_shared<PrizeConfirmedString>();
        case Presets::OFFERWALL_INFO:
        case Presets::OFFERWALL_INFO_DISMISS: {
            const auto servers = sdk::Find<sdk::IRewardsServers>();
            const std::string icon = servers ? servers->RewardsServer() + "images/sample-offer.gif" : "";
            return std::make_shared<OfferInfoString>("Install the game,Reach level 10*Only new players count",
                                                     "Offers pay once the partner confirms them.", icon, nullptr);
        }
        case Presets::GENERIC_CONFIRM: return std::make_shared<AvatarBuyString>("avatar-2");
        case Presets::PLAY_GAMES_LOGIN: return std::make_shared<PlayGamesLoginString>();
        case Presets::PLAY_GAMES_LOGIN_SUCCESS: return std::make_shared<PlayGamesSuccessString>();
        case Presets::ERROR: return std::make_shared<ErrorString>(base::Json{{"message", "The passcode is not valid"}});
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
