/*
 * Builds the wording of the dialog's messages and binds it to labels. The derived constructors put
 * together a description and a disclaimer, and the base keeps both with a flag that says whether
 * each is a template or literal text. No label is touched until the box calls the two Set methods,
 * which detach an earlier binding before they make a new one. Text from a server answer or an
 * offer is passed as literal, so that a "å" in it is not taken for a key.
 */
#include "rewards_ui/messages/message_strings.h"

#include <cmath>

#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"

namespace TavraSDK::UI {
namespace {

// A key stands between two "å": the id's price and the player's address.
std::string SpendText(const std::string& id) {
    // For the id "hat" the keys are "hat.price" and "user.email". The id itself must not contain
    // "å", which would end the key early.
    return "You're about to spend <color=#FFDC31> å" + id +
           ".priceå KRIL gems </color> for this purchase \n \n we will send the instructions to åuser.emailå";
}

// Reads the number at the start of the text, so "12.5 gems" gives 12.5. Empty text, text without a
// leading number and a number out of range all give 0.
double ParseNumber(const std::string& text) {
    try {
        return text.empty() ? 0 : std::stod(text);
    } catch (const std::exception&) {
        return 0;
    }
}

/// The price less the balance, both as the template table holds them now.
std::string DepositText(const std::string& productId) {
    // These templates have no label: they serve only to resolve one key to text, here and now.
    const std::string price = TavraSmartString("å" + productId + ".priceå", nullptr).ToString();
    const std::string balance = TavraSmartString("åuser.balanceå", nullptr).ToString();
    // A price of 500 and a balance of 120 give 380.
    const double lowered = ParseNumber(price) - ParseNumber(balance);
    return "Lower the price by making a deposit. \n \n <color=#FFDC31> Put in </color> " + balance + " KRIL gems now" +
           fmt::format(" and lower the price to {0}", base::GeneralText(lowered));
}

}  // namespace

MessageString::MessageString(std::string description, std::string disclaimer, bool literalDescription,
                             bool literalDisclaimer)
    : _description(std::move(description)),
      _disclaimer(std::move(disclaimer)),
      _literalDescription(literalDescription),
      _literalDisclaimer(literalDisclaimer) {}

// Literal text goes to the label as it stands, while other text is parsed for keys.
std::shared_ptr<TavraSmartString> MessageString::Attach(const std::string& text, bool literal,
                                                        base::Ref<engine::Label> label) {
    if (literal) return TavraSmartString::Literal(text, label);
    return std::make_shared<TavraSmartString>(text, label);
}

// One message can be shown twice, as when the box returns to it after an email was linked, so the
// earlier template is detached before its pointer is overwritten.
void MessageString::SetDescriptionString(base::Ref<engine::Label> label) {
    if (smartStringDescription) smartStringDescription->Detach();
    smartStringDescription = Attach(_description, _literalDescription, label);
}

void MessageString::SetDisclaimerString(base::Ref<engine::Label> label) {
    if (smartStringDisclaimer) smartStringDisclaimer->Detach();
    smartStringDisclaimer = Attach(_disclaimer, _literalDisclaimer, label);
}

// The pointers stay set, so a later Discard or Set call detaches the same template again. Either
// is null if its Set method has not run yet.
void MessageString::Discard() {
    if (smartStringDescription) smartStringDescription->Detach();
    if (smartStringDisclaimer) smartStringDisclaimer->Detach();
}

PlayGamesLoginString::PlayGamesLoginString()
    : MessageString("Sign in to earn KRIL, join events & win big rewards!", "") {}

PlayGamesSuccessString::PlayGamesSuccessString()
    : MessageString(
          "Account linked! Your progress will be saved across other tavra games you sign in to, you now "
          "have access to all features!",
          "") {}

InstantPrizeString::InstantPrizeString(const std::string& productId) : MessageString(SpendText(productId), "") {}

// The date is outside text: a separator in it ("måndag") is a letter, not the start of a key.
RaffleDrawString::RaffleDrawString(const std::string& raffleId, const std::string& drawDate)
    : MessageString(
          SpendText(raffleId),
          "The draw will take place on " + drawDate + ", and the winners will be announce on our twitter account",
          false, true) {}

AvatarBuyString::AvatarBuyString(const std::string& avatarId)
    : MessageString("You're about to spend <color=#FFDC31> å" + avatarId +
                        ".priceå KRIL gems </color> for <color=#FFDC31> å" + avatarId + ".nameå </color> avatar",
                    "") {}

// The sum is worked out during construction, so the template table must already hold the price and
// the balance. The finished text is literal and does not follow later changes of either.
InstantPrizeDeposit::InstantPrizeDeposit(const std::string& productId, int /*amount*/)
    : MessageString(DepositText(productId), "", true) {}

PrizeConfirmedString::PrizeConfirmedString()
    : MessageString("Item succesfully bought, check your email for instructions on how to redeem", "") {}

RaffleConfirmedString::RaffleConfirmedString()
    : MessageString("You've succesfully entered the raffle, keep an eye on our twitter to see if you've won!", "") {}

AvatarConfirmedString::AvatarConfirmedString()
    : MessageString("Avatar succesfully bought, you can now equip the avatar", "") {}

// The price comes from the template table and not from the caller, so the product's new data has
// to be there for the new price to show.
DepositConfirmedString::DepositConfirmedString(const std::string& productId)
    : MessageString("You've succesfully deposited funds towards your prize, the new price is now <color=#FFDC31> å" +
                        productId + ".priceå KRIL gems",
                    "") {}

EmailChangeString::EmailChangeString(const std::string& overrideText)
    : MessageString(overrideText.empty() ? "Please make sure that you're entering a valid email address" : overrideText,
                    "", true) {}

// An answer of {"message": "Sold out"} gives "Sold out". An answer that is no object, or whose
// message is absent, empty or not a string, gives the general text.
std::string ErrorString::MessageOf(const base::Json& answer) {
    if (answer.is_object()) {
        const auto message = answer.find("message");
        if (message != answer.end() && message->is_string() && !message->get<std::string>().empty()) {
            return message->get<std::string>();
        }
    }
    return "An error occured!";
}

ErrorString::ErrorString(const base::Json& answer) : MessageString(MessageOf(answer), MessageOf(answer), true, true) {}

// "Install,Play*New users" becomes three bullets: "Install", "Play" and, after an italic tag, "New
// users". A comma splits wherever it stands, so "1,000 points" becomes two bullets.
std::string OfferInfoString::Bullets(std::string instructions) {
    std::string text =
        "<indent=0%>- <indent=5%> " + base::Replace(instructions, ",", "\n <br>  <indent=0%>- <indent=5%> ");
    return base::Replace(text, "*", "\n <br> <indent=0%>- <indent=5%> <i>");
}

// The icon's address and the default texture are only stored here; the box reads them when it
// fills its layout. A null default texture is allowed and leaves the preset's icon up until the
// download arrives.
OfferInfoString::OfferInfoString(const std::string& instructions, const std::string& disclaimer, std::string iconUrl,
                                 base::Shared<engine::Texture> defaultIcon)
    : MessageString(Bullets(instructions), "<color=#FF501E>" + disclaimer, true, true),
      iconUrl(std::move(iconUrl)),
      defaultIcon(std::move(defaultIcon)) {}

}  // namespace TavraSDK::UI
