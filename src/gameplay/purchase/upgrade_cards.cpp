/*
 * Holds three components that show upgrades. `UIUpgrade` ties a card to an upgrade and its buy
 * button and redraws on their events, and `UIStatUpgradeDisplay` does the same for the effect text
 * of a stat upgrade, subscribing on activation. `DisableOnInActive` follows no event: it reads the
 * purchasable of the button beside it on each late tick and rewrites its text and arrows from
 * that.
 */
#include "gameplay/purchase/upgrade_cards.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_particles.h"

namespace QAL {

void UIUpgrade::Describe(base::TypeBuilder<UIUpgrade>& type) {
    type.Field("setUpgrade", &UIUpgrade::setUpgrade).Field("presetUpgrade", &UIUpgrade::presetUpgrade);
    type.Field("useAnimations", &UIUpgrade::useAnimations).Field("buyButton", &UIUpgrade::buyButton);
    type.Field("upgradeName", &UIUpgrade::upgradeName).Field("upgradeAffect", &UIUpgrade::upgradeAffect);
    type.Field("nextLevelAffectPrefix", &UIUpgrade::nextLevelAffectPrefix);
    type.Field("nextLevelAffectSuffix", &UIUpgrade::nextLevelAffectSuffix);
    type.Field("upgradeAffectNextLevel", &UIUpgrade::upgradeAffectNextLevel);
    type.Field("levelPrefix", &UIUpgrade::levelPrefix).Field("levelSuffix", &UIUpgrade::levelSuffix);
    type.Field("level", &UIUpgrade::level).Field("icon", &UIUpgrade::icon).Field("particle", &UIUpgrade::particle);
    type.Field("animator", &UIUpgrade::animator);
}

void UIUpgrade::OnFirstFrame() {
    if (setUpgrade) SetUpgrade(presetUpgrade);
}

void UIUpgrade::SetUpgrade(base::Shared<Upgrade> shown) {
    // The card leaves the former upgrade and the button before it subscribes again, so that each
    // event reaches it once, and only from the upgrade it shows.
    if (upgrade) upgrade->onLevelChanged.RemoveAll(this);
    buyButton->onPurchaseCompleted.RemoveAll(this);

    upgrade = std::move(shown);
    // Needs an upgrade that is not null; a card cannot be cleared by passing null.
    upgrade->onLevelChanged.Add(this, &UIUpgrade::Refresh);
    buyButton->SetPurchasableItem(upgrade);
    buyButton->onPurchaseCompleted.Add(this, &UIUpgrade::CompletePurchase);
    Refresh();
}

void UIUpgrade::Refresh() {
    // Activation calls this as well, perhaps before the card has an upgrade.
    if (!upgrade) return;
    if (upgradeName) upgradeName->text = upgrade->displayName;
    if (upgradeAffect) upgradeAffect->text = upgrade->GetAffectString();
    if (upgradeAffectNextLevel) {
        // At the top level there is no next step to announce, so the label is emptied rather than
        // left with the last difference.
        upgradeAffectNextLevel->text =
            upgrade->isMaxLevel()
                ? ""
                : nextLevelAffectPrefix + upgrade->GetNextAffectDifferenceString() + nextLevelAffectSuffix;
    }
    if (level) level->text = upgrade->level() == 0 ? "" : levelPrefix + std::to_string(upgrade->level()) + levelSuffix;
    if (icon) icon->sprite = upgrade->icon;
}

void UIUpgrade::CompletePurchase() {
    if (useAnimations) animator->SetTrigger("Buy");
    if (particle) particle->Play();
    Refresh();
}

void DisableOnInActive::Describe(base::TypeBuilder<DisableOnInActive>& type) {
    type.Field("upgradeButtonText", &DisableOnInActive::upgradeButtonText).Field("arrows", &DisableOnInActive::arrows);
    type.Field("upgradeButtonPrefix", &DisableOnInActive::upgradeButtonPrefix);
}

bool DisableOnInActive::ShouldHideArrow() const {
    // An affordable item keeps its arrows. One that is not affordable still keeps them while
    // `rvSetup.button` exists and its object is active.
    if (UIPurchaseableButton::IsAffordable(*self->purchasable())) return false;
    return !self->rvSetup.button || !self->rvSetup.button->object().activeSelf();
}

void DisableOnInActive::LateTick() {
    // Until the button is initialized, its purchasable is not touched.
    if (!self->isInitialized()) return;
    std::string& text = upgradeButtonText->text;
    // The label's own string is cleared and written in place, so its storage can be reused instead
    // of building a new string on each tick.
    text.clear();
    // Names the level that comes next: current level 4 and the prefix "Upgrade" give "Upgrade LVL.
    // 5". The level is widened to 64 bits before 1 is added, so the largest int cannot overflow.
    fmt::format_to(std::back_inserter(text), "{} LVL. {}", upgradeButtonPrefix,
                   int64_t{self->purchasable()->currentLevel()} + 1);
    for (const base::Ref<engine::UiImage>& arrow : arrows) arrow->setEnabled(!ShouldHideArrow());
}

void UIStatUpgradeDisplay::Describe(base::TypeBuilder<UIStatUpgradeDisplay>& type) {
    type.Field("upgrade", &UIStatUpgradeDisplay::upgrade).Field("affect", &UIStatUpgradeDisplay::affect);
}

void UIStatUpgradeDisplay::SetUpgrade(base::Shared<StatUpgradeScriptable> shown) {
    upgrade = std::move(shown);
    Refresh();
}

// Empties the label when there is no upgrade to describe.
void UIStatUpgradeDisplay::Refresh() { affect->text = upgrade ? upgrade->stats().GetCompleteAffectString() : ""; }

void UIStatUpgradeDisplay::OnActivate() {
    if (!upgrade) return;
    // Paired with the `RemoveAll` in `OnDeactivate`, so that repeated activations do not pile up
    // subscriptions to the same upgrade.
    upgrade->onLevelChanged.Add(this, &UIStatUpgradeDisplay::Refresh);
    Refresh();
}

void UIStatUpgradeDisplay::OnDeactivate() {
    if (upgrade) upgrade->onLevelChanged.RemoveAll(this);
}

}  // namespace QAL
