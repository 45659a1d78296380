/*
 * Drives a buy button that shows a normal, a video or a maxed look for one item.
 * SetPurchasableItem subscribes Refresh to the item's level and to the player's purse, and Refresh
 * picks the look and fills it in. Tick covers the one change that no event reports, the passing of
 * time. A click on either button ends in CompletePurchase, after a payment or a watched video.
 */
#include "gameplay/purchase/ui_purchaseable_button.h"

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/services/ad_manager.h"
#include "framework/util/haptic_util.h"
#include "gameplay/character/base_player_character.h"

namespace QAL {
namespace {

using Ads::AdManager;
using base::Ref;
using Self = UIPurchaseableButton;

constexpr base::Color GREY{0.7f, 0.7f, 0.7f, 1};
constexpr base::Color SHADOW_GREY{0.595f, 0.595f, 0.595f, 1};

// An item at its highest level cannot be paid for, however much money the player has.
bool CanPay(const IPurchasable& item) { return item.canBuyPurchasebleItem() && Self::IsAffordable(item); }

std::string PriceText(const IPurchasable& item) { return item.purchaseCurrency().Format(item.purchaseCost()); }

}  // namespace

void UIPurchaseableButton::Describe(base::TypeBuilder<UIPurchaseableButton>& type) {
    type.Field("adVariant", &Self::adVariant).Field("rvMode", &Self::rvMode).Field("rvBehaviour", &Self::rvBehaviour);
    type.Field("rvRequiredUnaffordableSeconds", &Self::rvRequiredUnaffordableSeconds);
    type.Field("useDifferentSetupWhenMaxed", &Self::useDifferentSetupWhenMaxed).Field("maxedSetup", &Self::maxedSetup);
    type.Field("normalSetup", &Self::normalSetup).Field("rvSetup", &Self::rvSetup);
}

void UIPurchaseableButton::Setup::Describe(base::TypeBuilder<Setup>& type) {
    type.Field("hapticType", &Setup::hapticType).Field("baseObject", &Setup::baseObject);
    type.Field("button", &Setup::button).Field("curencyIcon", &Setup::curencyIcon).Field("cost", &Setup::cost);
    type.Field("level", &Setup::level).Field("levelPrefix", &Setup::levelPrefix);
    type.Field("levelSuffix", &Setup::levelSuffix).Field("appendMaxLevel", &Setup::appendMaxLevel);
    type.Field("changeColorWhenUnaffordable", &Setup::changeColorWhenUnaffordable);
}

void UIPurchaseableButton::NormalSetup::Describe(base::TypeBuilder<NormalSetup>& type) {
    type.Base<Setup>();
    type.Field("buyText", &NormalSetup::buyText).Field("affordableTextColor", &NormalSetup::affordableTextColor);
    type.Field("unaffordableTextColor", &NormalSetup::unaffordableTextColor);
    type.Field("buttonTextWhenNotPurchased", &NormalSetup::buttonTextWhenNotPurchased);
    type.Field("buttonTextWhenPurchased", &NormalSetup::buttonTextWhenPurchased);
    type.Field("buttonTextWhenNotPurchasable", &NormalSetup::buttonTextWhenNotPurchasable);
    type.Field("costTextWhenNotPurchasable", &NormalSetup::costTextWhenNotPurchasable);
    type.Field("costColorWhenNotPurchasable", &NormalSetup::costColorWhenNotPurchasable);
}

void UIPurchaseableButton::RVSetup::Describe(base::TypeBuilder<RVSetup>& type) {
    type.Base<Setup>();
    type.Field("costPrefix", &RVSetup::costPrefix).Field("costSuffix", &RVSetup::costSuffix);
}

void UIPurchaseableButton::Setup::OnCreate() {
    for (const Ref<engine::SceneObject>& obj : changeColorWhenUnaffordable) {
        // The colours must be recorded once, before the first Refresh; later, the grey could be
        // taken for the original.
        TintElement& tint = colorTints.emplace_back(TintElement{obj});
        if (const auto image = obj->GetComponent<engine::UiImage>()) tint.originalColor = image->color;
        if (const auto shadow = obj->GetComponent<engine::Shadow>()) tint.originalShadowColor = shadow->color;
    }
}

void UIPurchaseableButton::Setup::Show(bool on) {
    // Tick reads this to stop polling once the video look is up.
    isVisible = on;
    for (const auto& part : std::initializer_list<Ref<engine::Component>>{button, cost, curencyIcon}) {
        if (part) part->object().SetActive(on);
    }
    if (baseObject) baseObject->SetActive(on);
}

void UIPurchaseableButton::Setup::Refresh(const IPurchasable& item) {
    // False for a maxed item as well as for a lack of money, so both disable the button and turn
    // the tinted objects grey.
    const bool canPay = CanPay(item);
    if (curencyIcon) curencyIcon->sprite = item.purchaseCurrency().data()->icon;
    if (button) button->interactable = canPay;
    if (level) {
        // With the suffix "/", level 3 of 10 reads "Level 3/10".
        level->text = levelPrefix + std::to_string(item.currentLevel()) + levelSuffix;
        if (appendMaxLevel) level->text += std::to_string(item.maxLevel());
    }
    // Colours are set from the recorded originals rather than from the current ones, so repeated
    // refreshes do not build up.
    for (const TintElement& tint : colorTints) {
        if (const auto image = tint.obj->GetComponent<engine::UiImage>())
            image->color = canPay ? tint.originalColor : GREY;
        if (const auto shadow = tint.obj->GetComponent<engine::Shadow>()) {
            shadow->color = canPay ? tint.originalShadowColor : SHADOW_GREY;
        }
    }
}

void UIPurchaseableButton::NormalSetup::Refresh(const IPurchasable& item) {
    Setup::Refresh(item);
    // Leaves before a price is written: at the highest level there is no next step to pay for, and
    // a preset list would give 0.
    if (!item.canBuyPurchasebleItem()) {
        if (cost) cost->text = costTextWhenNotPurchasable;
        if (cost) cost->color = costColorWhenNotPurchasable;
        if (buyText) buyText->text = buttonTextWhenNotPurchasable;
        return;
    }
    if (cost) cost->text = PriceText(item);
    if (cost) cost->color = IsAffordable(item) ? affordableTextColor : unaffordableTextColor;
    // An item counts as purchased from level 1, so the text changes from the first wording to the
    // second after one purchase.
    if (buyText) buyText->text = item.isPurchased() ? buttonTextWhenPurchased : buttonTextWhenNotPurchased;
}

void UIPurchaseableButton::RVSetup::Refresh(const IPurchasable& item) {
    Setup::Refresh(item);
    // Must follow the base Refresh, which has just disabled the button because the player lacks
    // the price. The tinted objects stay grey.
    if (button) button->interactable = true;
    if (cost) cost->text = costPrefix + PriceText(item) + costSuffix;
}

bool UIPurchaseableButton::IsAffordable(const IPurchasable& item) {
    const Ref<CurrencyQuantity> purse = item.purchaseCurrency().onLocalPlayer();
    // Without a purse, as when there is no local player yet, nothing is affordable.
    return purse && purse->CanAfford(item.purchaseCost());
}

void UIPurchaseableButton::SetPurchasableItem(Ref<IPurchasable> item) {
    // Dropping the old subscription first means that setting the same item again still leaves only
    // one. The new item must not be null.
    if (_purchasable) _purchasable->onLevelChanged.RemoveAll(this);
    _purchasable = item;
    item->onLevelChanged.Add(this, &Self::Refresh);

    const auto listen = [this](Ref<engine::Button> button, void (Self::*onClick)()) {
        if (!button) return;
        // Clears every listener on the button, including those added elsewhere, so that one click
        // cannot buy twice after a change of item.
        button->onClick.Clear();
        button->onClick.Add(this, onClick);
    };
    listen(normalSetup.button, &Self::OnClickNormalButton);
    listen(rvSetup.button, &Self::OnClickRVButton);

    // The purse belongs to the player, so this part may run later than the rest. It reads
    // _purchasable when it runs and therefore follows the latest item; removing the old handler
    // first keeps a single subscription even if several calls were waiting.
    BasePlayerCharacter::DoWhenLocalPlayerExists(base::WhileAlive(this, [this] {
        if (_purse) _purse->onChanged.RemoveAll(this);
        _purse = _purchasable->purchaseCurrency().onLocalPlayer();
        _purse->onChanged.Add(this, &Self::Refresh);
        Refresh();
    }));
}

void UIPurchaseableButton::OnCreate() {
    normalSetup.OnCreate();
    rvSetup.OnCreate();
}

void UIPurchaseableButton::Tick() {
    const bool isTimed =
        rvMode != RVMode::PURCHASEABLE_CONTROLLED && rvBehaviour == RVBehaviour::RV_WHEN_UNAFFORDABLE_FOR_TIME;
    // Once the wait is over, this refreshes on every tick until the video look is visible. When
    // the item alone decides, rvBehaviour has no say and there is no wait to watch.
    if (isTimed && !rvSetup.isVisible && HasWaitedForRV()) Refresh();
}

void UIPurchaseableButton::Refresh() {
    // Activation also calls this, possibly before an item has been set.
    if (!_purchasable) return;
    const bool isAffordable = IsAffordable(*_purchasable);
    // The wait starts only on the change from affordable to not; later refreshes leave it running.
    // The exchange comes first in the condition so that the remembered state is updated each time.
    // As it begins as true, an item that is too dear at the first refresh starts the wait too.
    if (std::exchange(previousAffordability, isAffordable) && !isAffordable) unaffordableTime = engine::Time::time();

    if (useDifferentSetupWhenMaxed) {
        maxedSetup->SetActive(_purchasable->isMaxLevel());
        if (_purchasable->isMaxLevel()) {
            normalSetup.Show(false);
            rvSetup.Show(false);
            // Leaving here keeps a maxed item from reaching CanShowRV and bringing back one of the
            // hidden looks.
            return;
        }
    }

    // Asked once and kept, because the call may start fetching a video and both looks must act on
    // the same answer.
    const bool offersVideo = CanShowRV();
    rvSetup.Show(offersVideo);
    normalSetup.Show(!offersVideo);
    offersVideo ? rvSetup.Refresh(*_purchasable) : normalSetup.Refresh(*_purchasable);
}

bool UIPurchaseableButton::CanShowRV() {
    if (IsAffordable(*_purchasable) || !_purchasable->canBuyPurchasebleItem()) return false;
    // Not a mere query: without a video ready it requests one and answers no for now. The callback
    // runs Refresh, which asks again.
    if (!AdManager::IsRewardedAvailable(adVariant)) {
        AdManager::FetchRV(&object(), adVariant, base::WhileAlive(this, [this] { Refresh(); }));
        return false;
    }
    // The item's answer counts in every mode but BUTTON_CONTROLLED. With rvMinLevel 1, an item at
    // level 0 refuses the video, yet a button in that mode may still offer it.
    if (rvMode != RVMode::BUTTON_CONTROLLED && !_purchasable->canOfferRVPurchasebleItem()) return false;
    // By now the item has agreed, unless the button alone decides. PURCHASEABLE_CONTROLLED needs
    // nothing more; the other two modes also need rvBehaviour to allow it, so NO_RV ends in false.
    return rvMode == RVMode::PURCHASEABLE_CONTROLLED || rvBehaviour == RVBehaviour::RV_WHEN_UNAFFORDABLE ||
           (rvBehaviour == RVBehaviour::RV_WHEN_UNAFFORDABLE_FOR_TIME && HasWaitedForRV());
}

bool UIPurchaseableButton::HasWaitedForRV() const {
    // The comparison is strict: if the money ran out at 40 with 5 seconds required, 45 is too
    // early. Even with 0 seconds, time must have moved on.
    return engine::Time::time() - unaffordableTime > rvRequiredUnaffordableSeconds;
}

void UIPurchaseableButton::OnClickNormalButton() {
    // Checked again at the click, since the look dates from the last refresh. It also proves that
    // there is a purse to take the money from.
    if (!CanPay(*_purchasable)) return;
    // Payment comes before the level rises, because purchaseCost would then be that of the
    // following level.
    _purchasable->purchaseCurrency().onLocalPlayer()->Subtract(_purchasable->purchaseCost());
    CompletePurchase();
    HapticUtil::Haptic(normalSetup.hapticType);
}

void UIPurchaseableButton::OnClickRVButton() {
    if (!_purchasable->canBuyPurchasebleItem()) return;
    // The video ends later, so the callback keeps the item and haptic type of the moment of the
    // click. It compares that item with the current one before using this button again.
    AdManager::ShowRewarded(
        adVariant, [self = Ref(this), item = _purchasable, haptic = rvSetup.hapticType](bool wasWatched) {
            if (!wasWatched || !item) return;
            // The level has been earned even if the button has gone, or sells something else by now.
            self && self->_purchasable == item ? self->CompletePurchase() : item->BuyPurchaseableItem();
            HapticUtil::Haptic(haptic);
        });
}

void UIPurchaseableButton::CompletePurchase() {
    // Takes no payment; the caller has settled that. Listeners to onPurchaseCompleted find the new
    // level in place, and the last Refresh shows whatever they changed.
    _purchasable->BuyPurchaseableItem();
    onPurchaseCompleted.Raise();
    Refresh();
}

}  // namespace QAL
