/*
 * Runs the offer to continue after the time is up. Show starts a drain of the heart, which ends in
 * a refusal unless the player has asked for the video; a watched video returns to play, and a
 * refusal fails the level. Both ways of hiding cancel the drain first.
 */
#include "holegame/flow/ui_revive_screen.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/services/ad_manager.h"
#include "framework/util/haptic_util.h"
#include "gameplay/purchase/upgrade.h"
#include "holegame/effects/sound_manager.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/ui_hud_timer.h"

void UIReviveScreen::Describe(base::TypeBuilder<UIReviveScreen>& type) {
    type.Base<UIBaseScreen>();
    type.Field("reviveHeartIcon", &UIReviveScreen::reviveHeartIcon);
    type.Field("reviveSecondsText", &UIReviveScreen::reviveSecondsText).Field("adType", &UIReviveScreen::adType);
    type.Method("OnClickKeepPlaying", &UIReviveScreen::OnClickKeepPlaying);
    type.Method("OnClickNoThanks", &UIReviveScreen::OnClickNoThanks);
}

void UIReviveScreen::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
    // The booster's seconds are remembered here too, so that the text can include them. They
    // survive a revive and are cleared by a win, a reset or a refusal.
    GameEvents::onTimerRVWatched.Add(this, [this] { RVTime = UIHudTimer::BOOSTER_SECONDS; });
    GameEvents::onLevelWin.Add(this, [this] { RVTime = 0; });
    GameEvents::onReset.Add(this, [this] { RVTime = 0; });
}

void UIReviveScreen::Show() {
    UIBaseScreen::Show();
    keepPlayingClicked = false;
    const float seconds = RVTime + static_cast<float>(GameManager::instance()->timeUpgrade->GetAffect());
    reviveSecondsText->text = "+" + base::GeneralText(seconds, base::Culture::Current()) + " SECONDS";
    EnableButtons(true);
    QAL::HapticUtil::Haptic(device::HapticType::MediumImpact);
    DrainReviveHeart();
    SoundManager::PlaySound("revive");
}

void UIReviveScreen::Hide() {
    StopDraining();
    UIBaseScreen::Hide();
}

// Used when the last object is swallowed while the offer is up. A drain left running would end in
// OnClickNoThanks and could fail a later round.
void UIReviveScreen::HideInstant() {
    StopDraining();
    UIBaseScreen::HideInstant();
}

void UIReviveScreen::OnClickKeepPlaying() {
    EnableButtons(false);
    // Stays set when the video is not watched to the end: the buttons come back, and the heart may
    // run empty without refusing for the player.
    keepPlayingClicked = true;
    QAL::Ads::AdManager::ShowRewarded(adType, base::WhileAlive(this, [this](bool wasWatched) {
                                          if (!wasWatched) return EnableButtons(true);
                                          // The last object may have fallen in during the video.
                                          if (GameEvents::state != GameEvents::State::PAUSED) return;
                                          Hide();
                                          GameEvents::EnterGameplay();
                                      }));
}

void UIReviveScreen::OnClickNoThanks() {
    EnableButtons(false);
    Hide();
    RVTime = 0;
    GameEvents::EnterLevelComplete(GameEvents::FinishState::FAIL);
}

void UIReviveScreen::DrainReviveHeart() {
    constexpr float OFFER_SECONDS = 5.5f;
    // Two drains at once would fight over the fill, and the older one would refuse too early.
    StopDraining();
    const auto drain = base::WhileAlive(this, [this](float t) {
        // Falls from full to empty, slowly at both ends: a quarter of the way through, the heart
        // is still about 0.84 full.
        reviveHeartIcon->GetComponent<engine::UiImage>()->fillAmount = base::SmoothStep(1, 0, t);
    });
    _drain = QAL::SimpleAnimation::AnimateLinear(OFFER_SECONDS, drain, base::WhileAlive(this, [this] {
                                                     if (!keepPlayingClicked) OnClickNoThanks();
                                                 }));
}

void UIReviveScreen::StopDraining() {
    if (_drain) _drain->Cancel();
}
