/*
 * Covers what happens between two rounds: the map leading on to the next level, the daily wheel,
 * the debug screen and the ad icon. The tests often set state, level or time scale directly
 * instead of playing a round, and then wait with RunUntil for the screens to settle. Many checks
 * concern what must no longer be visible or tappable afterwards.
 */
#include "engine/scene/time.h"
#include "framework/services/sdk_manager.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/game_test.h"
#include "holegame/levels/level_database.h"
#include "holegame/map/screen_map_graph.h"
#include "holegame/serving/ui_end_screen.h"
#include "holegame/ui/ui_debug_screen.h"
#include "holegame/wheel/ui_daily_wheel_spin.h"

namespace {

using BetweenRounds = test::GameTest;

TEST_F(BetweenRounds, TheMapLeadsOnToAnEasyLevel) {
    // Easy mode comes in as a remote setting, so it has to be given at launch, before the game is
    // entered.
    Relaunch("{consent: accept, ads: {fill: false}, remote: {USE_EASY_MODE: 'true'}}");
    Enter();
    RunFor(2);
    LevelDatabase::setCurrentLevelIndex(6);
    GameEvents::ForceReset();
    // Set by hand in place of a finished round, so that moving on from index 6 selects the next
    // level. The -1 below shows that it is an easy alternative.
    GameEvents::state = GameEvents::State::COMPLETE;
    LevelDatabase::AdvanceCurrentLevel();
    ASSERT_EQ(GameManager::currentLevel()->levelIndex(), -1);

    ScreenMapGraph::instance->PlayLevelUnlockedAnimation();
    // The animation must finish and return to the menu even for a level whose index is -1.
    EXPECT_TRUE(RunUntil([] { return GameEvents::state == GameEvents::State::MENU; }));
    EXPECT_FALSE(ScreenMapGraph::instance->ProgressionScreenActive());
}

TEST_F(BetweenRounds, TheWheelStopsOnItsSlotFromAnyAngleWithLongFrames) {
    UIDailyWheelSpin& wheel = *UIDailyWheelSpin::instance;
    wheel.Show();
    // Frames cover twelve times the usual game time, so a wheel that looked for its slot frame by
    // frame could overshoot. It is not reset between spins, so each one starts where the last
    // ended.
    engine::Time::setTimeScale(12);
    for (const auto& slot : wheel.wheelUnlockables) {
        wheel.Start(wheel.BeginSpin(slot, 2));
        ASSERT_FALSE(wheel.closeButton->activeSelf());
        ASSERT_TRUE(RunUntil([&] { return wheel.closeButton->activeSelf(); }, 1));
        // The remainder lies between -180 and 180, so 359.5 against 0 counts as half a degree off
        // and not as nearly a full turn.
        EXPECT_NEAR(std::remainder(wheel.wheelObjet->localEulerAngles().z - slot->targetZRot, 360), 0, 1);
    }
}

TEST_F(BetweenRounds, TheDebugScreenLaysOutTheNextLevelFromTheMenu) {
    UIDebugScreen& screen = *Get<UIDebugScreen>("Screens/Debug");
    screen.OnClickPreviousLevel();
    // Going back from the first level stays on it.
    EXPECT_EQ(LevelDatabase::currentLevelIndex(), 0);
    const auto before = GameManager::currentObjectGroupInstance;
    screen.OnClickNextLevel();
    EXPECT_EQ(LevelDatabase::currentLevelIndex(), 1);
    EXPECT_NE(GameManager::currentObjectGroupInstance, before);
}

// A result from the debug screen outside a round would open the serving screen over the menu and the stalls, and a
// level changed while serving would leave the food of the old one on the screen, to be tapped for ever.
TEST_F(BetweenRounds, TheDebugScreenLeavesNoServingScreenOverTheMenu) {
    using State = GameEvents::State;
    ui.Tap("Play");
    Object("Screens/Debug")->SetActive(true);
    ui.Tap("Menu/Panel/Street");
    RunFor(1.5);
    ui.Tap("Debug/Win");
    RunFor(2);
    EXPECT_EQ(GameEvents::state, State::MENU);
    EXPECT_FALSE(UIEndScreen::instance->isVisible());

    ui.Tap("Stalls/Panel/Close");
    RunFor(1);
    GameEvents::EnterGameplay();
    ASSERT_EQ(GameEvents::state, State::PLAYING);
    ui.Tap("Debug/Win");
    // Waits until an ingredient can be tapped, so the level is changed while serving is truly
    // under way.
    ASSERT_TRUE(RunUntil([] { return engine::UiDriver::CanTap("Serving/Panel/Row/ingredient(Clone)"); }));
    ui.Tap("Debug/Next");
    RunFor(1);
    EXPECT_EQ(GameEvents::state, State::MENU);
    EXPECT_FALSE(UIEndScreen::instance->isVisible());
    EXPECT_FALSE(engine::UiDriver::CanTap("Serving/Panel/Row/ingredient(Clone)"));
}

TEST_F(BetweenRounds, TheAdIconFollowsAReviewModeThatIsLearntLate) {
    AddObjects("AdIcon: {UIAndroidAdIcon: {target: Normal}, children: {Normal: {}}}");
    Step(2);
    // The icon must be hidden first, or the wait below would prove nothing. The flag changes after
    // the icon has started, so reading it once at the start is not enough.
    ASSERT_FALSE(Object("AdIcon")->activeSelf());
    QAL::Core::SDKManager::reviewMode = true;
    EXPECT_TRUE(RunUntil([] { return Object("AdIcon")->activeSelf(); }, 2));
}

}  // namespace
