/*
 * Shows the result of a level, pays it out and moves the game on. Show(finishState) stores the
 * state, opens the matching setup and counts the play towards the next skin, after which Tick
 * keeps the bonus labels in step with the dials. A plain collect, or a doubled one whose video was
 * watched, reaches Collect, which pays by the stored state and calls Finish. WinScreenCoins stands
 * apart and copies the visibility of the win panel to the counters.
 */
#include "holegame/serving/ui_level_complete_screen.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_particles.h"
#include "framework/services/ad_manager.h"
#include "framework/tween/simple_animation.h"
#include "framework/util/haptic_util.h"
#include "holegame/effects/sound_manager.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/level_interstitial.h"
#include "holegame/flow/saved_values.h"
#include "holegame/hole/player_character.h"
#include "holegame/levels/level_database.h"
#include "holegame/map/screen_map_graph.h"
#include "holegame/services/tilvane_analytics_manager.h"
#include "holegame/serving/ui_money_slider.h"

namespace {

using base::Ref;
using FinishState = GameEvents::FinishState;
using QAL::SimpleAnimation;

constexpr float GEMS_FOR_A_WIN = 1;

std::string Grouped(double amount) { return base::GroupedText(amount, 0, base::Culture::Current()); }

// Plays "Show" from time 0, so a setup that was already shown once runs its entrance again.
void Present(engine::SceneObject& setup) {
    setup.SetActive(true);
    if (const auto animator = setup.GetComponent<engine::Animator>()) animator->Play("Show", 0, 0.0f);
}

}  // namespace

void UILevelCompleteScreen::Describe(base::TypeBuilder<UILevelCompleteScreen>& type) {
    using Self = UILevelCompleteScreen;
    type.Base<UIBaseScreen>();
    type.Field("failSetup", &Self::failSetup).Field("income", &Self::income).Field("bonusIncome", &Self::bonusIncome);
    type.Field("moneySlider", &Self::moneySlider).Field("winSetup", &Self::winSetup).Field("winGems", &Self::winGems);
    type.Field("winBonusIncome", &Self::winBonusIncome).Field("winMoneySlider", &Self::winMoneySlider);
    type.Field("confetti", &Self::confetti).Field("coinsPE", &Self::coinsPE);
    type.Field("collectX2AdType", &Self::collectX2AdType).Field("i_Complete", &Self::i_Complete);
    type.Field("unlockSkinBox", &Self::unlockSkinBox).Field("skinTitle", &Self::skinTitle);
    type.Field("skinUnlockPercent", &Self::skinUnlockPercent).Field("skinIcon", &Self::skinIcon);
    type.Field("skinIconSilhouette", &Self::skinIconSilhouette);
    type.Method("OnClickCollect", &Self::OnClickCollect).Method("OnClickCollectX2", &Self::OnClickCollectX2);
}

void UILevelCompleteScreen::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
}

void UILevelCompleteScreen::Show(FinishState finishState) {
    Show();
    state = finishState;
    confetti->object().SetActive(true);
    confetti->Play();
    EnableButtons(true);
    // Both setups go off first, as the previous result may have opened the other one.
    winSetup->SetActive(false);
    failSetup->SetActive(false);
    state == FinishState::WIN ? ShowWin() : ShowFail();
    ShowBonuses();

    ProcessSkinUnlock();
    QAL::HapticUtil::Haptic(device::HapticType::HeavyImpact);
    SoundManager::PlaySound("complete");
}

void UILevelCompleteScreen::ShowWin() {
    constexpr float COUNT_SECONDS = 2.4f;
    Present(*winSetup);
    coinsPE->Play();
    gemsEarned = GEMS_FOR_A_WIN;
    // Counts the label up over 2.4 seconds. With one gem the rounding keeps it at 0 for about the
    // first half and then shows 1. WhileAlive guards the captured `this`, since the tween can
    // outlast the screen.
    SimpleAnimation::AnimateLinear(COUNT_SECONDS, base::WhileAlive(this, [this](float t) {
                                       winGems->text = std::to_string(base::RoundToInt(gemsEarned * t));
                                   }));
    // An earlier click on the video button may have left this dial stopped.
    winMoneySlider->isAnimating = true;
}

void UILevelCompleteScreen::ShowFail() {
    Present(*failSetup);
    moneyEarned = PlayerCharacter::moneyCollected;
    income->text = "$" + Grouped(moneyEarned);
    moneySlider->isAnimating = true;
}

void UILevelCompleteScreen::Tick() {
    if (panel->activeSelf()) ShowBonuses();
}

// Writes the labels of both setups whatever the state is; the hidden one does no harm. With 200
// collected and the dial at 0.2, the multiplier is 2, so the label reads "$400".
void UILevelCompleteScreen::ShowBonuses() {
    bonusIncome->text = "$" + Grouped(std::nearbyint(moneyEarned * moneySlider->bonusMultiplier()));
    winBonusIncome->text = Grouped(std::nearbyint(gemsEarned * winMoneySlider->bonusMultiplier()));
}

void UILevelCompleteScreen::OnClickCollect() {
    EnableButtons(false);
    Collect(false);
}

void UILevelCompleteScreen::OnClickCollectX2() {
    EnableButtons(false);
    // The dials stop before the video starts, because Collect reads the multiplier only after it.
    // The player thus gets the value that stood there at the click. An unwatched video gives the
    // buttons back and pays nothing.
    moneySlider->isAnimating = winMoneySlider->isAnimating = false;
    QAL::Ads::AdManager::ShowRewarded(collectX2AdType, base::WhileAlive(this, [this](bool wasWatched) {
                                          wasWatched ? Collect(true) : EnableButtons(true);
                                      }));
}

// A fail with 200 collected and the dial halfway pays 200 * 2.75 = 550, or 200 without the video.
void UILevelCompleteScreen::Collect(bool isMultiplied) {
    if (state == FinishState::WIN) {
        QAL::Currency::playerGems()->Add(gemsEarned * (isMultiplied ? winMoneySlider->bonusMultiplier() : 1));
    } else {
        QAL::Currency::playerMoney()->Add(moneyEarned * (isMultiplied ? moneySlider->bonusMultiplier() : 1));
    }
    Finish();
}

void UILevelCompleteScreen::Finish() {
    GameManager::setNumPlays(Incremented(GameManager::numPlays()));
    if (state == FinishState::FAIL) {
        RequestLevelInterstitial(i_Complete);
        GameEvents::EnterReset(true);
    } else {
        // Called while the current level is still the one just won; the next line moves on from
        // it.
        TilvaneAnalyticsManager::OnLevelComplete();
        LevelDatabase::AdvanceCurrentLevel();
        // Without a map in the scene, a win goes on through a reset, as a fail does.
        ScreenMapGraph::instance ? ScreenMapGraph::instance->PlayLevelUnlockedAnimation()
                                 : GameEvents::EnterReset(true);
    }
    Hide();
}

void UILevelCompleteScreen::ProcessSkinUnlock() {
    const Ref<HoleSkin> next = HoleSkin::nextUnlock();
    unlockSkinBox->SetActive(static_cast<bool>(next));
    // Nothing is counted when no skin is short of plays: each one is then wearable already or has
    // all the plays it needs.
    if (!next) return;

    const auto shareAt = [&](float plays) { return base::Clamp01(plays / next->numPlaysRequired); };
    // Both shares are taken before the loop below raises the saved counts. With 2 of 4 plays they
    // are 0.5 and 0.75, so the text runs from 50% to 75% and the silhouette's fill from 0.5 to
    // 0.25. The divisor is above the current plays, or `next` would not be short of them.
    const float previous = shareAt(next->numPlays());
    const float current = shareAt(next->numPlays() + 1.0f);
    for (const Ref<HoleSkin>& skin : HoleSkinDatabase::instance()->list)
        skin->setNumPlays(Incremented(skin->numPlays()));

    const bool isNewUnlock = current >= 1;
    skinTitle->text = isNewUnlock ? "Unlocked" : "Unlock";
    skinIcon->sprite = skinIconSilhouette->sprite = next->icon;
    const auto reveal = base::WhileAlive(this, [=, this](float t) {
        const float share = base::Lerp(previous, current, t);
        skinIconSilhouette->fillAmount = 1 - share;
        skinUnlockPercent->text = fmt::format("{}%", base::RoundToInt(share * 100));
    });
    // The skin is queued once the bar has filled. This callback holds only copies and writes a
    // static, so unlike `reveal` it needs no WhileAlive.
    SimpleAnimation::AnimateLinear(1, reveal, [=] {
        if (isNewUnlock) skinQueued = next;
    });
}

void WinScreenCoins::Describe(base::TypeBuilder<WinScreenCoins>& type) {
    type.Field("winsetupPanel", &WinScreenCoins::winsetupPanel).Field("money", &WinScreenCoins::money);
    type.Field("gems", &WinScreenCoins::gems);
}

void WinScreenCoins::Tick() {
    // activeInHierarchy also takes the parents into account, so the counters go when an ancestor
    // of the panel is switched off.
    money->SetActive(winsetupPanel->activeInHierarchy());
    gems->SetActive(winsetupPanel->activeInHierarchy());
}
