/*
 * Opens the screen on the progress review event and hides it on a reset, which its own continue
 * button asks for.
 */
#include "holegame/map/ui_progress_screen.h"

#include "framework/services/ad_manager.h"
#include "holegame/flow/game_events.h"

void UIProgressScreen::Describe(base::TypeBuilder<UIProgressScreen>& type) {
    type.Base<UIBaseScreen>();
    type.Field("i_Complete", &UIProgressScreen::i_Complete);
    type.Method("OnClickContinue", &UIProgressScreen::OnClickContinue);
}

void UIProgressScreen::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
    // `OnClickContinue` has no call to hide the screen; that is left to this handler.
    GameEvents::onReset.Add(this, [this] { Hide(); });
    GameEvents::onEnterProgressReview.Add(this, [this] { Show(); });
}

void UIProgressScreen::OnClickContinue() {
    GameEvents::EnterReset(true);
    QAL::Ads::AdManager::ShowInterstitial(i_Complete);
}
