/*
 * Fills the card of an upgrade and keeps it current. `SetUpgrade` ties the card to one upgrade and
 * to the buy button; from then on a level change leads to `Refresh`, and a completed purchase to
 * `CompletePurchase`, which plays the chosen effects and refreshes as well.
 */
#include "gameplay/purchase/ui_upgrade.h"

#include "engine/animation/animator.h"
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
    // Both old subscriptions go before the new ones are added. Otherwise a former upgrade would
    // still redraw this card, and a repeated call would make one purchase run `CompletePurchase`
    // twice.
    if (upgrade) upgrade->onLevelChanged.RemoveAll(this);
    buyButton->onPurchaseCompleted.RemoveAll(this);

    upgrade = std::move(shown);
    // The new upgrade must not be null, since it is used from here on without a test.
    upgrade->onLevelChanged.Add(this, &UIUpgrade::Refresh);
    buyButton->SetPurchasableItem(upgrade);
    buyButton->onPurchaseCompleted.Add(this, &UIUpgrade::CompletePurchase);
    Refresh();
}

void UIUpgrade::Refresh() {
    // An activation refreshes too, and may come before an upgrade has been set.
    if (!upgrade) return;
    if (upgradeName) upgradeName->text = upgrade->displayName;
    if (upgradeAffect) upgradeAffect->text = upgrade->GetAffectString();
    if (upgradeAffectNextLevel) {
        upgradeAffectNextLevel->text =
            upgrade->isMaxLevel()
                ? ""
                : nextLevelAffectPrefix + upgrade->GetNextAffectDifferenceString() + nextLevelAffectSuffix;
    }
    // Level 0 leaves the label empty; level 3 reads "Level 3" with the default prefix and suffix.
    if (level) level->text = upgrade->level() == 0 ? "" : levelPrefix + std::to_string(upgrade->level()) + levelSuffix;
    if (icon) icon->sprite = upgrade->icon;
}

void UIUpgrade::CompletePurchase() {
    if (useAnimations) animator->SetTrigger("Buy");
    if (particle) particle->Play();
    Refresh();
}

}  // namespace QAL
