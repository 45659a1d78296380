/*
 * Turns the buttons of a debug panel into calls on the game's level database, events, manager and
 * currency. The buttons that end a round first ask whether one is on, while those for levels,
 * upgrades and money work in any state. The panel keeps no state of its own.
 */
#include "holegame/ui/ui_debug_screen.h"

#include "engine/ui/label.h"
#include "gameplay/economy/currency.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/saved_values.h"
#include "holegame/levels/level_database.h"
#include "holegame/ui/ui_cross_promo_demo.h"

void UIDebugScreen::Describe(base::TypeBuilder<UIDebugScreen>& type) {
    using Self = UIDebugScreen;
    type.Field("levelName", &Self::levelName);
    type.Method("OnClickCompleteLevel", &Self::OnClickCompleteLevel);
    type.Method("OnClickFailLevel", &Self::OnClickFailLevel).Method("OnClickNextLevel", &Self::OnClickNextLevel);
    type.Method("OnClickPreviousLevel", &Self::OnClickPreviousLevel).Method("ResetUpgrades", &Self::ResetUpgrades);
    type.Method("ZeroPlayerMoney", &Self::ZeroPlayerMoney).Method("Give1MilDollars", &Self::Give1MilDollars);
    type.Method("OpenCrossPromoDemo", &Self::OpenCrossPromoDemo);
}

namespace {

/// A result ends a round. Outside one it would open the serving screen over the menu, or over the stalls.
bool IsRoundOn() {
    // A paused round counts as well, so it can be won or failed without resuming it.
    return GameEvents::state == GameEvents::State::PLAYING || GameEvents::state == GameEvents::State::PAUSED;
}

}  // namespace

// Read again in each tick, so the label follows a change of level whoever makes it.
void UIDebugScreen::Tick() { levelName->text = LevelDatabase::currentLevel()->environment->name(); }

void UIDebugScreen::OnClickCompleteLevel() {
    if (!IsRoundOn()) return;
    // Nothing has swallowed the remaining objects, so they are hidden before the win is announced.
    GameManager::currentObjectGroupInstance->SetVisible(false);
    GameEvents::EnterLevelComplete(GameEvents::FinishState::WIN);
}

void UIDebugScreen::OnClickFailLevel() {
    if (IsRoundOn()) GameEvents::EnterLevelComplete(GameEvents::FinishState::FAIL);
}

void UIDebugScreen::OnClickNextLevel() {
    // The new index is stored before the reset, so that whatever the reset builds from the current
    // level finds the new one.
    LevelDatabase::setCurrentLevelIndex(Incremented(LevelDatabase::currentLevelIndex()));
    GameEvents::ForceReset();
}

void UIDebugScreen::OnClickPreviousLevel() {
    // Stops at the first level: from index 0, the larger of -1 and 0 is 0, and that level is
    // simply reset.
    LevelDatabase::setCurrentLevelIndex(std::max(LevelDatabase::currentLevelIndex() - 1, 0));
    GameEvents::ForceReset();
}

void UIDebugScreen::ResetUpgrades() { GameManager::instance()->ResetUpgrades(); }

void UIDebugScreen::ZeroPlayerMoney() { QAL::Currency::playerMoney()->Set(0); }

// Replaces the balance and does not add to it: 250 becomes 1,000,000, and so does 3,000,000.
void UIDebugScreen::Give1MilDollars() { QAL::Currency::playerMoney()->Set(1'000'000); }

void UIDebugScreen::OpenCrossPromoDemo() { UICrossPromoDemo::Open(); }
