#pragma once

#include "framework/services/ad_variant.h"
#include "framework/ui/base_screen.h"
#include "holegame/flow/game_events.h"

namespace engine {
class Label;
class ParticleSystem;
class UiImage;
class UiParticles;
}  // namespace engine
class HoleSkin;
class UIMoneySlider;

/// The result: a fail pays the money that was collected, and a win one gem. A video multiplies either by the dial.
class UILevelCompleteScreen : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UILevelCompleteScreen>& type);

    using UIBaseScreen::Show;
    void Show(GameEvents::FinishState finishState);
    void OnClickCollect();
    void OnClickCollectX2();
    /// Ends the level: back to the menu after a fail, and on to the map after a win.
    void Finish();
    /// Counts this play for every skin, and shows how near the next one is.
    void ProcessSkinUnlock();
    void test() { Show(GameEvents::FinishState::WIN); }

    static inline base::Ref<UILevelCompleteScreen> instance;
    /// A skin whose plays a result has completed. The map offers it.
    static inline base::Ref<HoleSkin> skinQueued;

    base::Ref<engine::SceneObject> failSetup;
    base::Ref<engine::Label> income;
    base::Ref<engine::Label> bonusIncome;
    base::Ref<UIMoneySlider> moneySlider;
    base::Ref<engine::SceneObject> winSetup;
    base::Ref<engine::Label> winGems;
    base::Ref<engine::Label> winBonusIncome;
    base::Ref<UIMoneySlider> winMoneySlider;
    base::Ref<engine::ParticleSystem> confetti;
    base::Ref<engine::UiParticles> coinsPE;
    QAL::AdVariantReference collectX2AdType;
    QAL::AdVariantReference i_Complete;  ///< The interstitial after a fail.
    base::Ref<engine::SceneObject> unlockSkinBox;
    base::Ref<engine::Label> skinTitle;
    base::Ref<engine::Label> skinUnlockPercent;
    base::Ref<engine::UiImage> skinIcon;
    base::Ref<engine::UiImage> skinIconSilhouette;  ///< Its fill is the part that is still locked.

private:
    void OnCreate() override;
    void Tick() override;
    void ShowWin();
    void ShowFail();
    void ShowBonuses();
    /// Pays the result, times its dial when `isMultiplied`, and finishes.
    void Collect(bool isMultiplied);

    GameEvents::FinishState state = GameEvents::FinishState::WIN;
    double moneyEarned = 0;
    float gemsEarned = 0;
};

/// Shows the currency counters only while the panel of a win is up.
class WinScreenCoins : public engine::Component {
public:
    static void Describe(base::TypeBuilder<WinScreenCoins>& type);

    base::Ref<engine::SceneObject> winsetupPanel;
    base::Ref<engine::SceneObject> money;
    base::Ref<engine::SceneObject> gems;

private:
    void Tick() override;
};
