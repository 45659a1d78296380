/*
 * Shows the avatar catalogue as cards and lets the player select, buy and equip. UIAvatarList
 * makes a card for each catalogue entry and hands it the avatar; the card then redraws itself
 * through Refresh when the owned avatars arrive or a selection is raised. Cards learn of each
 * other's selection through the static event onSelectedItem. Buying and equipping send a request
 * and then reload the server data, so the cards take their new state from the server's records and
 * not from the click.
 */
#include "rewards_ui/avatars/avatar_list.h"

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/request_handler.h"
#include "rewards_ui/messages/confirmations.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/screens/id_paths.h"
#include "rewards_ui/sign_in.h"

namespace TavraSDK::UI {
namespace {

using Presets = TavraUIMessage::PresetMessageTypes;
using WebRequests::RequestHandler;

// Without loaded data nothing counts as owned, so a card is drawn as unowned until the player's
// list arrives.
bool Owns(const AvatarGetUser* owned, const std::string& id) {
    return owned && std::ranges::any_of(owned->list, [&](const AvatarItem& avatar) { return avatar.id == id; });
}

}  // namespace

void UIAvatarList::Describe(base::TypeBuilder<UIAvatarList>& type) {
    type.Base<API::ServerDataListener<AvatarGet>>().Field("cardTemplate", &UIAvatarList::cardTemplate);
}

void UIAvatarList::OnActivate() {
    // The template serves as a source for copies and must not show up as a card itself.
    cardTemplate->object().SetActive(false);
    ServerDataListener::OnActivate();
    API::UserDataManager::RefreshData<AvatarGet>(0);
    API::UserDataManager::RefreshData<AvatarGetCurrent>(0);
    API::UserDataManager::RefreshData<AvatarGetUser>(0);
}

void UIAvatarList::OnRefresh(const base::Shared<AvatarGet>& data) {
    // The member is emptied before the old cards are destroyed, so it holds no dying card
    // meanwhile. A card that is already gone is skipped.
    for (const auto& card : std::exchange(avatarItems, {})) {
        if (card) card->object().Destroy();
    }
    for (const AvatarItem& avatar : data->list) {
        const auto copy = engine::Instantiate(base::Ref<engine::SceneObject>(&cardTemplate->object()),
                                              cardTemplate->object().parent());
        copy->setLocalScale(base::Vec3(1));
        // The template is inactive, so its copy has to be switched on.
        copy->SetActive(true);
        const auto card = copy->GetComponent<UIAvatarItem>();
        card->Refresh(avatar);
        avatarItems.push_back(card);
    }
}

void UIAvatarItem::Describe(base::TypeBuilder<UIAvatarItem>& type) {
    type.Base<API::ServerDataListener<AvatarGetUser>>()
        .Field("prices", &UIAvatarItem::prices)
        .Field("icon", &UIAvatarItem::icon)
        .Field("loading", &UIAvatarItem::loading)
        .Field("unselectedSetup", &UIAvatarItem::unselectedSetup)
        .Field("selectedSetup", &UIAvatarItem::selectedSetup)
        .Field("ownedSetup", &UIAvatarItem::ownedSetup)
        .Field("equipBanner", &UIAvatarItem::equipBanner)
        .Field("equipText", &UIAvatarItem::equipText)
        .Field("shadow", &UIAvatarItem::shadow)
        .Field("unselectedShadow", &UIAvatarItem::unselectedShadow)
        .Field("selectedShadow", &UIAvatarItem::selectedShadow)
        .Field("ownedShadow", &UIAvatarItem::ownedShadow)
        .Field("selectButton", &UIAvatarItem::selectButton)
        .Field("buyButton", &UIAvatarItem::buyButton)
        .Field("equipButton", &UIAvatarItem::equipButton)
        .Method("OnClickSelect", &UIAvatarItem::OnClickSelect)
        .Method("OnClickBuy", &UIAvatarItem::OnClickBuy)
        .Method("OnClickEquip", &UIAvatarItem::OnClickEquip);
}

// Connects the buttons and the shared selection event. A card that has not had its first frame
// does not yet hear selections.
void UIAvatarItem::OnFirstFrame() {
    buyButton->onClick.Add(this, [this] { OnClickBuy(); });
    selectButton->onClick.Add(this, [this] { OnClickSelect(); });
    equipButton->onClick.Add(this, [this] { OnClickEquip(); });
    // Goes with the card.
    onSelectedItem.Add(this, [this](const base::Ref<UIAvatarItem>& item) { OnSelectedItem(item); });
}

void UIAvatarItem::OnRefresh(const base::Shared<AvatarGetUser>& /*owned*/) { Refresh(currentdata); }

// Redraws the whole card from `avatar`, the owned list, the avatar in use, the selection and the
// balance. Other methods pass `currentdata` itself, for which the assignment below changes
// nothing; an empty value leaves the card as it was.
void UIAvatarItem::Refresh(const std::optional<AvatarItem>& avatar) {
    if (!avatar) return;
    // The spinner replaces the pictures until the download below delivers an image.
    loading->SetActive(true);
    for (const auto& image : icon) image->object().SetActive(false);
    currentdata = avatar;

    if (Owns(Data.get(), avatar->id)) {
        unselectedSetup->SetActive(false);
        selectedSetup->SetActive(false);
        ownedSetup->SetActive(true);
        shadow->color = ownedShadow;
        const auto current = API::UserDataManager::GetCurrentData<AvatarGetCurrent>();
        // The banner invites to equip, so it is hidden on the avatar in use. While the current
        // avatar is not loaded, an owned card reads "Equip".
        const bool equipped = current && current->id == avatar->id;
        equipBanner->SetActive(!equipped);
        equipText->text = equipped ? "Current" : "Equip";
    } else {
        ownedSetup->SetActive(false);
        // Each card keeps its own copy of the last selection, so the comparison with itself tells
        // whether it is the chosen one. Owned cards never get here and show no selection.
        const bool selected = currentSelected.get() == this;
        selectedSetup->SetActive(selected);
        unselectedSetup->SetActive(!selected);
        shadow->color = selected ? selectedShadow : unselectedShadow;
    }
    const auto user = API::UserDataManager::GetCurrentData<User>();
    // A balance equal to the price is enough: 500 buys an avatar that costs 500. Without user data
    // the button stays off.
    buyButton->interactable = user && user->balance >= avatar->price;
    for (const auto& label : prices) label->text = base::ShortestText(avatar->price);

    // The download may outlast the card, since a new catalogue destroys the cards; the callback
    // therefore checks its reference first. A GIF is shown as its first frame, without animation.
    ImageDownloader::DownloadIconImage(avatar->imageUrl, [card = base::Ref(this)](const auto& image) {
        if (!card) return;
        card->loading->SetActive(false);
        for (const auto& picture : card->icon) {
            picture->object().SetActive(true);
            picture->texture = image->IsGif() ? image->frames.front() : image->texture;
        }
    });
}

// Runs on all listening cards, not just the one clicked, so that the card selected before redraws
// itself as unselected.
void UIAvatarItem::OnSelectedItem(const base::Ref<UIAvatarItem>& item) {
    currentSelected = item;
    Refresh(currentdata);
}

void UIAvatarItem::OnClickSelect() {
    base::LogInfo("item selected");
    onSelectedItem.Raise(base::Ref(this));
}

void UIAvatarItem::OnClickBuy() {
    if (!currentdata) return;
    if (!SignIn::hasTavraID()) {
        ShowSignInInvitation();
        return;
    }
    // The avatar is copied into the callback because the card may be gone by the time the player
    // confirms.
    TavraUIMessage::ShowMessage(Presets::GENERIC_CONFIRM, std::make_shared<AvatarBuyString>(currentdata->id),
                                [card = base::Ref(this), avatar = *currentdata] { Buy(avatar, card); });
}

void UIAvatarItem::OnBought() {
    if (currentdata) Buy(*currentdata, this);
}

void UIAvatarItem::Buy(const AvatarItem& avatar, const base::Ref<UIAvatarItem>& card) {
    TavraUIMessage::ShowLoading();
    // Guards against a second click while the purchase runs. The next Refresh sets the button
    // again from the balance.
    if (card) card->buyButton->interactable = false;
    // The avatar's id is in the body and not in the path, so the rate limit of 30 seconds covers
    // purchases of all avatars together.
    auto call = RequestHandler::DoPost(
        "avatars/buy", base::Json{{"avatarId", avatar.id}, {"gameId", Settings::TavraSettings::_GameID()}},
        BUY_RATE_LIMIT);
    AwaitConfirmedAction(
        std::move(call),
        [avatar] {
            Bridge::TrackEvent("User_Bought_Avatar", {{"type", avatar.name}});
            // Reloads what a purchase changes: the balance, the catalogue, whose answer rebuilds
            // the cards, and the owned list, which moves the avatar to its owned look.
            API::UserDataManager::RefreshData<User>(0);
            API::UserDataManager::RefreshData<AvatarGet>(0);
            API::UserDataManager::RefreshData<AvatarGetUser>(0);
        },
        std::make_shared<AvatarConfirmedString>(), false);
}

void UIAvatarItem::OnClickEquip() {
    if (!currentdata) return;
    const auto call = PostWithId("avatars/select/", currentdata->id, base::Json::object(), EQUIP_RATE_LIMIT);
    // Whatever the answer, the cards then show the server's view of the avatar in use.
    call.Then(nullptr, [card = base::Ref(this)](const WebRequests::WebResponse&) {
        // The selection is raised after the avatar in use has been reloaded, since it makes the
        // cards run Refresh, which reads that record. This moves the "Current" text from the old
        // card to the new one.
        API::UserDataManager::RefreshData<AvatarGetCurrent>(0, [card](bool, const auto&) {
            if (card) onSelectedItem.Raise(card);
        });
    });
}

}  // namespace TavraSDK::UI
