#pragma once

#include "framework/services/ad_variant.h"
#include "framework/tween/simple_animation.h"
#include "framework/ui/base_screen.h"

namespace engine {
class Label;
}

/// Offers a whole new round time for a rewarded video, until its heart has drained.
class UIReviveScreen : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIReviveScreen>& type);

    using UIBaseScreen::Hide;
    using UIBaseScreen::Show;
    void Show() override;
    void Hide() override;
    void HideInstant() override;

    /// From this click on the offer stays until the player answers it.
    void OnClickKeepPlaying();
    void OnClickNoThanks();
    void DrainReviveHeart();

    static inline base::Ref<UIReviveScreen> instance;

    base::Ref<engine::SceneObject> reviveHeartIcon;  ///< Carries an image with a fill.
    base::Ref<engine::Label> reviveSecondsText;
    QAL::AdVariantReference adType;

private:
    void OnCreate() override;
    void StopDraining();

    bool keepPlayingClicked = false;
    float RVTime = 0;
    QAL::SimpleAnimation::Tween _drain;
};
