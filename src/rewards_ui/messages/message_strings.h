#pragma once

#include <memory>
#include <string>

#include "base/json.h"
#include "base/ref.h"
#include "rewards_ui/text/smart_string.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine

namespace TavraSDK::UI {

/// The texts of one message: a description and a disclaimer, each a live template attached to the dialog's label.
class MessageString {
public:
    virtual ~MessageString() = default;

    virtual void SetDescriptionString(base::Ref<engine::Label> label);
    virtual void SetDisclaimerString(base::Ref<engine::Label> label);
    /// Detaches both templates.
    virtual void Discard();

    std::shared_ptr<TavraSmartString> smartStringDescription;
    std::shared_ptr<TavraSmartString> smartStringDisclaimer;

protected:
    MessageString() = default;
    MessageString(std::string description, std::string disclaimer, bool literalDescription = false,
                  bool literalDisclaimer = false);

private:
    static std::shared_ptr<TavraSmartString> Attach(const std::string& text, bool literal,
                                                    base::Ref<engine::Label> label);

    std::string _description;
    std::string _disclaimer;
    bool _literalDescription = false;
    bool _literalDisclaimer = false;
};

struct PlayGamesLoginString : MessageString {
    PlayGamesLoginString();
};
struct PlayGamesSuccessString : MessageString {
    PlayGamesSuccessString();
};
/// Buying the shop product of this id.
struct InstantPrizeString : MessageString {
    explicit InstantPrizeString(const std::string& productId);
};
/// Entering the raffle of this id, drawn on the date written as `drawDate`.
struct RaffleDrawString : MessageString {
    RaffleDrawString(const std::string& raffleId, const std::string& drawDate);
};
struct AvatarBuyString : MessageString {
    explicit AvatarBuyString(const std::string& avatarId);
};
/// Lowering a product's price by the balance.
struct InstantPrizeDeposit : MessageString {
    InstantPrizeDeposit(const std::string& productId, int amount);
};
struct PrizeConfirmedString : MessageString {
    PrizeConfirmedString();
};
struct RaffleConfirmedString : MessageString {
    RaffleConfirmedString();
};
struct AvatarConfirmedString : MessageString {
    AvatarConfirmedString();
};
struct DepositConfirmedString : MessageString {
    explicit DepositConfirmedString(const std::string& productId);
};
struct EmailChangeString : MessageString {
    explicit EmailChangeString(const std::string& overrideText = "");
};
/// The server's own message of a failed answer.
struct ErrorString : MessageString {
    explicit ErrorString(const base::Json& answer);
    static std::string MessageOf(const base::Json& answer);
};
/// An offer's instructions as bullet lines, with its icon.
struct OfferInfoString : MessageString {
    OfferInfoString(const std::string& instructions, const std::string& disclaimer, std::string iconUrl,
                    base::Shared<engine::Texture> defaultIcon);
    static std::string Bullets(std::string instructions);

    std::string iconUrl;
    base::Shared<engine::Texture> defaultIcon;
};

}  // namespace TavraSDK::UI
