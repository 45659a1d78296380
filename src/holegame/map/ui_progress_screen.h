/*
 * Ties a screen with a continue button to the game's reset and an interstitial.
 */
#pragma once

#include "framework/services/ad_variant.h"
#include "framework/ui/base_screen.h"

/// The screen of the progress review.
class UIProgressScreen : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIProgressScreen>& type);

    void OnClickContinue();

    // Set by `OnCreate`, so not usable before then.
    static inline base::Ref<UIProgressScreen> instance;

    QAL::AdVariantReference i_Complete;

private:
    void OnCreate() override;
};
