/*
 * Shows and hides a screen's panel, at once or through an animator. The base decides which way to
 * go and hands the animated case to ShowAnim and HideAnim; AnimatedUIScreen plays the clips there
 * and switches the panel off when the closing clip reports its end.
 */
#include "rewards_ui/screens/base_ui_screen.h"

#include "base/reflection/type_builder.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "rewards_ui/onboarding/onboarding_manager.h"

namespace TavraSDK {

void BaseUIScreen::Describe(base::TypeBuilder<BaseUIScreen>& type) {
    type.Field("panel", &BaseUIScreen::panel)
        .Field("startHidden", &BaseUIScreen::startHidden)
        .Field("hideIfOnboarding", &BaseUIScreen::hideIfOnboarding);
    type.Method("Show", [](BaseUIScreen& screen, bool instant) { screen.Show(instant); });
    type.Method("Hide", [](BaseUIScreen& screen, bool instant) { screen.Hide(instant); });
    // Open and Close take no argument, for callers that cannot pass the flag, and always ask for
    // the animated way.
    type.Method("Open", [](BaseUIScreen& screen) { screen.Show(false); });
    type.Method("Close", [](BaseUIScreen& screen) { screen.Hide(false); });
}

void BaseUIScreen::OnCreate() {
    anim = GetComponent<engine::Animator>();
    if (startHidden) Hide(true);
}

void BaseUIScreen::Show(bool instant) {
    if (hideIfOnboarding && onBoardingManager::isOnboarding) return;
    if (instant) {
        panel->SetActive(true);
        // At the end of its showing: a hide before it may have left the panel faded out.
        if (anim) anim->Play("Show", engine::Animator::ALL_LAYERS, 1.0f);
        return;
    }
    if (anim) {
        ShowAnim();
    } else {
        panel->SetActive(true);
    }
    // Also reached without an animator: what counts is that the opening was not instant.
    lastOpenTime = engine::Time::time();
}

void BaseUIScreen::Hide(bool instant) {
    if (instant || !anim) {
        panel->SetActive(false);
    } else {
        HideAnim();
    }
}

float BaseUIScreen::timeElapsedSinceOpen() const { return engine::Time::time() - lastOpenTime; }

void AnimatedUIScreen::Describe(base::TypeBuilder<AnimatedUIScreen>& type) {
    type.Base<BaseUIScreen>()
        .Method("OnShowAnimationFinished", &AnimatedUIScreen::OnShowAnimationFinished)
        .Method("OnHideAnimationFinished", &AnimatedUIScreen::OnHideAnimationFinished);
}

void AnimatedUIScreen::ShowAnim() {
    // Cancels a closing under way, so a late end event from "Hide" cannot switch off the reopened
    // panel.
    _closing = false;
    panel->SetActive(true);
    anim->Play("Show", engine::Animator::ALL_LAYERS, 0.0f);
}

void AnimatedUIScreen::HideAnim() {
    // With the panel already off there is nothing to close, and `_closing` must not be left set.
    if (!panel->activeSelf()) return;
    _closing = true;
    anim->Play("Hide", engine::Animator::ALL_LAYERS, 0.0f);
}

void AnimatedUIScreen::OnHideAnimationFinished() {
    if (std::exchange(_closing, false)) panel->SetActive(false);
}

}  // namespace TavraSDK
