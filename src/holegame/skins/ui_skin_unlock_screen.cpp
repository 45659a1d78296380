/*
 * Presents a newly unlocked skin and settles whether the player gets it now. Show stores the skin
 * and resets the picture; a watched video then leads to Claim, which levels the skin up and puts
 * it on. Declining sends the picture along a curve to the shop icon and closes the screen after a
 * delay.
 */
#include "holegame/skins/ui_skin_unlock_screen.h"

#include "engine/ui/ui_image.h"
#include "framework/services/ad_manager.h"
#include "framework/timing/simple_timer.h"
#include "framework/tween/simple_animation.h"
#include "holegame/hole/player_character.h"
#include "holegame/services/tilvane_analytics_manager.h"
#include "holegame/ui/new_badge.h"

void UISkinUnlockScreen::Describe(base::TypeBuilder<UISkinUnlockScreen>& type) {
    using Self = UISkinUnlockScreen;
    type.Base<UIBaseScreen>();
    type.Field("adType", &Self::adType).Field("renderSkinParent", &Self::renderSkinParent);
    type.Field("renderSkinIcon", &Self::renderSkinIcon);
    type.Field("renderSkinDefaultMarker", &Self::renderSkinDefaultMarker);
    type.Field("renderSkinShopMarker", &Self::renderSkinShopMarker).Field("shopIMG", &Self::shopIMG);
    type.Method("OnClickClaim", &Self::OnClickClaim).Method("OnClickNoThanks", &Self::OnClickNoThanks);
}

void UISkinUnlockScreen::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
}

void UISkinUnlockScreen::Show(HoleSkin& skin) {
    Show();
    EnableButtons(true);
    UINewStickerNotification::SendShopUpdateNotification();
    unlockedSkin = &skin;
    // A declined offer leaves the picture small and at the shop icon, so scale and position are
    // set back for the next skin.
    renderSkinIcon->setLocalScale(base::Vec3(1));
    renderSkinIcon->setLocalPosition(renderSkinDefaultMarker->localPosition());
    for (const auto& rendered : renderSkinParent->children()) rendered->SetActive(rendered->name() == skin.name());
}

void UISkinUnlockScreen::OnClickClaim() {
    EnableButtons(false);
    // The buttons are off while the video runs. If it was not watched they come back, and the
    // player can try again or decline.
    QAL::Ads::AdManager::ShowRewarded(
        adType, base::WhileAlive(this, [this](bool wasWatched) { wasWatched ? Claim() : EnableButtons(true); }));
}

void UISkinUnlockScreen::Claim() {
    Hide();
    // Selecting alone would not make the skin owned, so the level is raised first.
    unlockedSkin->LevelUp(1);
    HoleSkin::setSelectedSkin(*unlockedSkin);
    PlayerCharacter::localPlayer->ShowSkin(*unlockedSkin);
    TilvaneAnalyticsManager::OnUnlockSkin(unlockedSkin->type, "Collected");
}

void UISkinUnlockScreen::OnClickNoThanks() {
    constexpr float FLIGHT_SECONDS = 0.85f;
    constexpr float CLOSING_DELAY = 1.5f;
    EnableButtons(false);
    shopIMG->object().SetActive(true);
    QAL::SimpleAnimation::AnimateLinear(FLIGHT_SECONDS, base::WhileAlive(this, [this](float t) { FlyAway(t); }));
    TilvaneAnalyticsManager::OnUnlockSkin(unlockedSkin->type, "Rejected");
    // The delay must stay longer than the flight: 1.5 against 0.85 seconds leaves the picture at
    // rest for 0.65 seconds before everything goes.
    QAL::SimpleTimer::Create(CLOSING_DELAY, base::WhileAlive(this, [this] {
                                 shopIMG->object().SetActive(false);
                                 HideInstant();
                             }));
}

void UISkinUnlockScreen::FlyAway(float t) {
    const base::Vec3 bend = renderSkinShopMarker->localPosition();
    // Starts from the current scale rather than the first one, so the shrinking runs ahead of the
    // movement. At t = 1 it is exactly the marker's scale.
    renderSkinIcon->setLocalScale(base::Lerp(renderSkinIcon->localScale(), renderSkinShopMarker->localScale(), t));
    // Three nested blends form a quadratic curve. At t = 0.5 the start and the end weigh a quarter
    // each and the bend a half, so the path leans towards the bend without touching it.
    renderSkinIcon->setLocalPosition(base::Lerp(base::Lerp(renderSkinDefaultMarker->localPosition(), bend, t),
                                                base::Lerp(bend, shopIMG->object().localPosition(), t), t));
}
