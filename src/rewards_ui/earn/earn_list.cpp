/*
 * Turns the server's list of deals into cards and takes the player from a card to the offer.
 * Activating the list requests fresh data, OnRefresh rebuilds the cards, and a card's click leads
 * through the offer message to OpenOffer. A stored count of completed deals decides when the
 * user's data is fetched again. The help row works apart from the list and only builds and opens a
 * support link.
 */
#include "rewards_ui/earn/earn_list.h"

#include <algorithm>

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "base/text/url.h"
#include "device/links.h"
#include "device/preferences.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/media/raw_image_gif_helper.h"
#include "rewards_ui/messages/confirmations.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/screens/id_paths.h"
#include "rewards_ui/sign_in.h"

namespace TavraSDK::UI {
namespace {

using Presets = TavraUIMessage::PresetMessageTypes;

}  // namespace

void TavraUIAdgemHelp::Describe(base::TypeBuilder<TavraUIAdgemHelp>& type) {
    type.Field("target", &TavraUIAdgemHelp::target)
        .Field("supportUrl", &TavraUIAdgemHelp::supportUrl)
        .Field("providerAppId", &TavraUIAdgemHelp::providerAppId)
        .Method("OpenSupport", &TavraUIAdgemHelp::OpenSupport);
}

void TavraUIAdgemHelp::OnFirstFrame() {
    target->onClick.Add(this, [this] { OpenSupport(); });
}

// With app id "7" and player "42" the query gains appid=7 and playerid=42; with nobody signed in,
// playerid is added empty. An address that does not parse gives no link, and OpenSupport then only
// logs.
std::optional<std::string> TavraUIAdgemHelp::SupportLink() const {
    std::optional<base::Url> url = base::Url::Parse(supportUrl);
    if (!url) return std::nullopt;
    const auto user = SignIn::currentUser();
    url->AddQuery("appid", providerAppId);
    url->AddQuery("playerid", user ? user->id : "");
    return url->ToString();
}

void TavraUIAdgemHelp::OpenSupport() const {
    if (const auto link = SupportLink()) {
        device::Links::OpenFromServer(*link);
    } else {
        base::LogError("The offer wall's support address is no address: \"{}\"", supportUrl);
    }
}

void TavraUIEarnList::Describe(base::TypeBuilder<TavraUIEarnList>& type) {
    type.Base<API::ServerDataListener<EarnList>>()
        .Field("cardTemplate", &TavraUIEarnList::cardTemplate)
        .Field("helpItem", &TavraUIEarnList::helpItem);
}

int TavraUIEarnList::numCompleted() { return device::Preferences::GetInt(NUM_COMPLETED_KEY, 0); }

void TavraUIEarnList::OnCreate() {
    cardTemplate->object().SetActive(false);
    ServerDataListener::OnCreate();
}

void TavraUIEarnList::OnActivate() {
    ServerDataListener::OnActivate();
    API::UserDataManager::RefreshData<EarnList>(0);
}

// The old cards go first, even when the answer holds no deals; the cards are then rebuilt from the
// last list that had some, or stay absent if none ever came.
void TavraUIEarnList::OnRefresh(const base::Shared<EarnList>& data) {
    for (const auto& card : std::exchange(items, {})) {
        if (card) card->object().Destroy();
    }
    base::LogInfo("got items: {}", data->deals.size());
    if (!data->deals.empty()) currentData = data;
    if (!currentData) return;

    // A copy is sorted, so the shared currentData keeps its own order. Deals with equal networkEpc
    // stay in the order they came: 1, 3, 1 becomes 3 and then the two 1s, the earlier one first.
    std::vector<EarnItem> deals = currentData->deals;
    std::ranges::stable_sort(deals, std::ranges::greater(), &EarnItem::networkEpc);
    const auto parent = cardTemplate->object().parent();
    for (const EarnItem& deal : deals) {
        const auto copy = engine::Instantiate(base::Ref<engine::SceneObject>(&cardTemplate->object()), parent);
        copy->setLocalScale(base::Vec3(1));
        copy->SetActive(true);
        const auto card = copy->GetComponent<TavraUiEarnItem>();
        card->Refresh(deal);
        items.push_back(card);
    }
    // Runs after the sort and moves only the card on the screen, not its place in `items`.
    const auto first = std::ranges::find_if(
        items, [](const auto& card) { return card->currentItem && card->currentItem->name == FIRST_PARTNER; });
    if (first != items.end()) (*first)->object().setSiblingIndex(0);
    if (helpItem) helpItem->object().SetAsLastSibling();

    // Any change in the count, up or down, refetches the user: with 2 stored and 3 now completed,
    // the user is requested and 3 is stored, so the next list with 3 requests nothing.
    const auto completed = static_cast<int>(std::ranges::count_if(deals, &EarnItem::completed));
    if (completed != numCompleted()) {
        API::UserDataManager::RefreshData<User>(0);
        device::Preferences::SetInt(NUM_COMPLETED_KEY, completed);
    }
}

void TavraUiEarnItem::Describe(base::TypeBuilder<TavraUiEarnItem>& type) {
    type.Field("title", &TavraUiEarnItem::title)
        .Field("cost", &TavraUiEarnItem::cost)
        .Field("icon", &TavraUiEarnItem::icon)
        .Field("defaultIcon", &TavraUiEarnItem::defaultIcon)
        .Field("openButton", &TavraUiEarnItem::openButton)
        .Field("infoButton", &TavraUiEarnItem::infoButton)
        .Field("incompleteSetup", &TavraUiEarnItem::incompleteSetup)
        .Field("completedSetup", &TavraUiEarnItem::completedSetup)
        .Method("OnClickOpen", &TavraUiEarnItem::OnClickOpen)
        .Method("OnClickInfo", &TavraUiEarnItem::OnClickInfo);
}

void TavraUiEarnItem::OnActivate() {
    icon->texture = defaultIcon;
    // A card can be active before Refresh has given it a deal, and DownloadIcon reads currentItem
    // without a check.
    if (currentItem) DownloadIcon();
}

void TavraUiEarnItem::Refresh(const EarnItem& deal) {
    icon->texture = defaultIcon;
    currentItem = deal;
    title->text = deal.description;
    cost->text = base::Format("Reward: {0}", base::ShortestText(deal.amount));
    DownloadIcon();
    incompleteSetup->SetActive(!deal.completed);
    completedSetup->SetActive(deal.completed);
    openButton->onClick.Add(this, [this] { OnClickOpen(); });
    infoButton->onClick.Add(this, [this] { OnClickInfo(); });
}

void TavraUiEarnItem::DownloadIcon() {
    // The picture may arrive after OnRefresh has destroyed this card, so the callback holds a
    // reference it can test. With neither a GIF nor a texture, the default picture stays.
    ImageDownloader::DownloadIconImage(currentItem->icon, [card = base::Ref(this)](const auto& image) {
        if (!card || !card->icon) return;
        if (image->IsGif()) {
            RawImageExtensionMethods::DisplayImageData(*card->icon, image, 1, true);
        } else if (image->texture) {
            card->icon->texture = image->texture;
        }
    });
}

// Sign-in is checked first, so a signed-out player gets the invitation whatever the state of the
// deal; for a signed-in one, a click on a completed deal does nothing.
void TavraUiEarnItem::OnClickOpen() {
    if (!SignIn::hasTavraID()) {
        ShowSignInInvitation();
        return;
    }
    if (!currentItem || currentItem->completed) return;
    ShowOfferInfo();
}

void TavraUiEarnItem::OnClickInfo() {
    if (currentItem) ShowOfferInfo();
}

void TavraUiEarnItem::ShowOfferInfo() const {
    // The callback below captures the deal by value, since the card and its currentItem may be
    // gone by the time the player accepts.
    const EarnItem& deal = *currentItem;
    TavraUIMessage::ShowMessage(
        Presets::OFFERWALL_INFO,
        std::make_shared<OfferInfoString>(deal.instructions, deal.disclaimer, deal.icon, defaultIcon),
        [deal] { OpenOffer(deal); });
}

void TavraUiEarnItem::OpenOffer(const EarnItem& deal) {
    if (TavraUIMessage::instance) TavraUIMessage::instance->Hide(false);
    device::Links::OpenFromServer(deal.trackingUrl);
    Bridge::TrackEvent("User_Started_Offerwall", {{"type", deal.name}, {"reward", base::ShortestText(deal.amount)}});
}

}  // namespace TavraSDK::UI
