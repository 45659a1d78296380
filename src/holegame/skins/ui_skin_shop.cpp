/*
 * Runs the skin shop: a screen with tabs, each listing the catalogue's skins of one category.
 * Opening the screen rebuilds the tabs, and each item derives its look from the skin's saved
 * state. Wearing a skin saves the choice first and then refreshes all tabs and the player's hole.
 * The screen also keeps the saved badge in step with what is shown, and swaps the menu and camera
 * on the way in and out.
 */
#include "holegame/skins/ui_skin_shop.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/services/ad_manager.h"
#include "gameplay/purchase/ui_purchaseable_button.h"
#include "holegame/camera/simple_camera_follow.h"
#include "holegame/hole/player_character.h"
#include "holegame/ui/new_badge.h"
#include "holegame/ui/ui_main_screen.h"

namespace {

using base::Ref;

constexpr SavedBadge BADGE{"Shop.NotificationActive"};
constexpr double FREE_GEMS = 5;

}  // namespace

void UISkinShopListItem::Describe(base::TypeBuilder<UISkinShopListItem>& type) {
    using Self = UISkinShopListItem;
    type.Field("anim", &Self::anim).Field("icon", &Self::icon).Field("selectionOutline", &Self::selectionOutline);
    type.Field("selectionColorNormal", &Self::selectionColorNormal);
    type.Field("selectionColorSelected", &Self::selectionColorSelected);
    type.Field("numPlaysDisplay", &Self::numPlaysDisplay).Field("numPlaysText", &Self::numPlaysText);
    type.Field("buyButton", &Self::buyButton).Field("buffText", &Self::buffText);
    type.Method("OnClickItem", &Self::OnClickItem);
}

void UISkinShopListItem::OnAdded(Ref<HoleSkin> skin) {
    BaseUIListItem::OnAdded(skin);
    buyButton->SetPurchasableItem(skin);
    // A purchase changes what the item must show, so it is refreshed when the button reports one.
    // That does not put the skin on; it takes a click on the item.
    buyButton->onPurchaseCompleted.Add(this, &UISkinShopListItem::OnPurchased);
    buffText->object().SetActive(skin->hasBuff);
    buffText->text = skin->BuffToString();
}

void UISkinShopListItem::Refresh() {
    selectionOutline->color = data->isSelected() ? selectionColorSelected : selectionColorNormal;
    // With 10 plays required and 7 made, this reads "3 PLAYS". The subtraction is done in 64 bits
    // so that it cannot overflow an int.
    numPlaysText->text = fmt::format("{} PLAYS", int64_t{data->numPlaysRequired} - data->numPlays());
    numPlaysDisplay->SetActive(data->numPlaysRequired > 0 && data->isShortOfPlays());
    // Never on together with the plays display, since a skin short of plays is not purchaseable. A
    // wearable skin shows neither.
    buyButton->object().SetActive(data->isPurchaseable());
    icon->sprite = data->icon;
}

void UISkinShopListItem::OnClickItem() {
    // A skin that is not wearable only pulses the buy button or the missing plays, and the
    // selection stays as it was.
    if (!data->isWearable()) return anim->Play(data->isPurchaseable() ? "PulseBuyButton" : "PulsePlays", 0, 0.0f);
    HoleSkin::setSelectedSkin(*data);
    // All tabs are refreshed, as the skin worn until now may sit in another one and must lose its
    // outline. The selection has to be saved before this, because isSelected reads it from the
    // store.
    UISkinShopList::RefreshAll();
    PlayerCharacter::localPlayer->ShowSkin(*data);
    PlayerCharacter::localPlayer->RefreshScale();
}

void UISkinShopList::Describe(base::TypeBuilder<UISkinShopList>& type) {
    type.Base<BaseUIList>();
    type.Field("shopCategory", &UISkinShopList::shopCategory);
    type.Method("SetAsActiveTab", &UISkinShopList::SetAsActiveTab);
}

void UISkinShopList::OnCreate() {
    BaseUIList::OnCreate();
    // Registers the tab for RefreshAll. OnDispose takes it out again, so the list holds no
    // disposed tabs.
    objects.emplace_back(this);
}

void UISkinShopList::RefreshAll() {
    for (const Ref<UISkinShopList>& tab : objects) tab->RefreshListItems();
}

void UISkinShopList::BuildList() {
    BaseUIList::BuildList();
    for (const Ref<HoleSkin>& skin : HoleSkinDatabase::instance()->list) {
        // The tab keeps the order of the catalogue, which is also the order in which skins unlock.
        if (skin->shopCategory == shopCategory) AddItem(skin);
    }
}

void UISkinShopScreen::Describe(base::TypeBuilder<UISkinShopScreen>& type) {
    type.Base<UIBaseScreen>();
    type.Field("freeGemsAdType", &UISkinShopScreen::freeGemsAdType);
    type.Field("newNotifcation", &UISkinShopScreen::newNotifcation);
    type.Method("ClaimFreeGems", &UISkinShopScreen::ClaimFreeGems);
}

void UISkinShopScreen::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
    newNotifcation->SetActive(newNotifcationActive());
    // The badge comes on with a notification and goes off when Show opens the shop.
    UINewStickerNotification::OnShopItemNotification.Add(this, [this] { setNewNotifcationActive(true); });
}

bool UISkinShopScreen::newNotifcationActive() { return BADGE.isOn(); }

void UISkinShopScreen::setNewNotifcationActive(bool on) { BADGE.Set(on, *newNotifcation); }

void UISkinShopScreen::Show() {
    UIBaseScreen::Show();
    setNewNotifcationActive(false);
    UIMainScreen::SetMenuShown(false);
    SimpleCameraFollow::instance()->ApplyPreset("shop");
    // Rebuilt at each opening, so plays and levels gained since the last visit are taken in.
    for (const auto& tab : GetComponentsInChildren<UISkinShopList>()) tab->BuildList();
}

void UISkinShopScreen::HideInstant() {
    UIBaseScreen::HideInstant();
    SimpleCameraFollow::instance()->ApplyPreset("default");
    UIMainScreen::SetMenuShown(true);
}

void UISkinShopScreen::ClaimFreeGems() {
    // Captures nothing from the screen, so the gems are paid even if it has gone by the time the
    // video ends.
    QAL::Ads::AdManager::ShowRewarded(freeGemsAdType, [](bool wasWatched) {
        if (wasWatched) QAL::Currency::playerGems()->Add(FREE_GEMS);
    });
}
