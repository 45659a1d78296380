/*
 * Plays single rounds of one level and checks how swallows are counted and shown, how the revive
 * offer and boosters treat the clock, and how the serving after a win ends. LayOut cuts the level
 * down, EnterGameplay starts the round, and Sink moves objects under the floor and leaves it to
 * the running game to swallow them. LayOut resets the round, so it has to come before
 * EnterGameplay. The game's state is reached through static members and instances, which the tests
 * read directly after stepping frames.
 */
#include "engine/physics/box_collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "holegame/boosters/ui_booster_screen.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/ui_hud_timer.h"
#include "holegame/game_test.h"
#include "holegame/hole/player_character.h"
#include "holegame/levels/generic_object_placer.h"
#include "holegame/levels/level_database.h"
#include "holegame/serving/end_game_scene.h"
#include "holegame/serving/ui_level_complete_screen.h"
#include "holegame/ui/ui_level_progress_bar.h"

namespace {

using engine::UiDriver;
using State = GameEvents::State;

class Round : public test::GameTest {
protected:
    Round() {
        ui.Tap("Play");
        LevelDatabase::setCurrentLevelIndex(3);  // Offers a revive, and has no tutorial.
        GameEvents::ForceReset();
        RunFor(1);
    }

    // Looked up on each call, so that a test sees the group of the latest layout and not one from
    // before a reset.
    static const GenericObjectGroup& food() { return *GameManager::currentObjectGroupInstance; }
    // The text as the player sees it, so a change smaller than the shown unit goes unnoticed.
    static std::string clock() { return UIHudTimer::instance->timer->text; }

    /// Lays the level out anew with `count` of its smallest objects alone.
    void LayOut(int count) {
        // A reference into the level itself: later resets in the same test lay out the shortened
        // list again.
        auto& entries = GameManager::currentLevel()->objects;
        entries.resize(1);
        entries[0].number = count;
        GameEvents::ForceReset();
        Step();
    }

    /// Puts the first `count` remaining objects below the floor.
    void Sink(int count) {
        auto pieces = food().visibleObjects();
        // The count must not exceed the objects that remain, since a larger one would append null
        // references that the loop then follows. After 7 of 20 have sunk, 13 are left to choose
        // from.
        pieces.resize(count);
        for (const auto& piece : pieces) piece->object().setPosition(piece->object().position() - base::UP * 5.0f);
        RunFor(0.1);
    }

    void PlayUntilTheOffer() {
        GameEvents::EnterGameplay();
        // Lets the clock run out by itself, for at most 60 seconds. A failure here ends only this
        // helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return UiDriver::CanTap("KeepPlaying"); }, 60));
        RunFor(0.5);
    }
};

TEST_F(Round, EachObjectCountsOnceAndAWinLeavesNothingBehind) {
    LayOut(3);
    const size_t partsOfTheHole = PlayerCharacter::localPlayer->object().children().size();
    // With a second collider the object could be noticed twice, yet sinking it has to add one to
    // the count.
    food().spawnedObjects[0]->object().AddComponent<engine::BoxCollider>();
    GameEvents::EnterGameplay();
    Sink(1);
    EXPECT_EQ(PlayerCharacter::numPiecesCollected, 1);
    Sink(2);
    ASSERT_EQ(GameEvents::state, State::COMPLETE);
    EXPECT_EQ(GameManager::currentLevel()->bestScore(), 0);

    RunFor(2);
    GameEvents::EnterReset(true);
    Step();
    // Swallowed objects must not stay behind as children of the hole once the round is reset.
    EXPECT_EQ(PlayerCharacter::localPlayer->object().children().size(), partsOfTheHole);
}

TEST_F(Round, AQuickRunOfSwallowsShowsOneSumAndOneSizeUp) {
    LayOut(20);  // Three swallows a size, a dollar each.
    const auto texts = [] {
        std::vector<std::string> shown;
        for (const auto& label : engine::Scene::FindComponents<engine::WorldLabel>()) shown.push_back(label->text);
        // The order in which the scene finds labels should not matter; sorted, a dollar sign comes
        // before a capital letter.
        std::ranges::sort(shown);
        return shown;
    };
    GameEvents::EnterGameplay();
    Sink(7);
    // Seven swallows earn seven dollars and pass two sizes, at the third and the sixth, but the
    // size text shows once.
    EXPECT_THAT(texts(), testing::ElementsAre("$7", "SIZE UP!"));
    RunFor(2);
    EXPECT_THAT(texts(), testing::IsEmpty());
    Sink(1);
    // The old sum has faded, so a new one starts at one dollar instead of going on to eight. The
    // eighth swallow reaches no size, as the next comes at the ninth.
    EXPECT_THAT(texts(), testing::ElementsAre("$1"));
}

TEST_F(Round, ALevelOfOneObjectFillsTheBar) {
    LayOut(1);
    GameEvents::EnterGameplay();
    Sink(1);
    EXPECT_EQ(Get<UILevelProgressBar>("Hud/Panel/Progress")->progressNumber->text, "99%");
}

TEST_F(Round, AWinDuringTheReviveVideoStands) {
    LayOut(1);
    PlayUntilTheOffer();
    ui.Tap("KeepPlaying");
    // The only object is swallowed while the video is still running, which wins the round before
    // the reward arrives.
    GameEvents::EnterConsumeBlock(&food().spawnedObjects[0]->object());
    // Long enough for the video to end. Its outcome must neither reopen the won round nor count as
    // a failed attempt.
    RunFor(8);
    EXPECT_EQ(GameEvents::state, State::COMPLETE);
    EXPECT_EQ(GameManager::currentLevel()->numAttempts(), 0);
}

TEST_F(Round, TheReviveOfferForgetsAnAbandonedBoosterAndIsDeclinedOnce) {
    const std::string roundTime = clock();
    GameEvents::EnterTimerRVWatched();
    // Proves that the booster did change the clock; otherwise the check of the offer below would
    // pass for nothing.
    EXPECT_NE(clock(), roundTime);
    GameEvents::EnterGameplay();
    GameEvents::EnterReset(true);
    PlayUntilTheOffer();
    // The offer has to name the plain round time, without what the booster had added before the
    // reset.
    EXPECT_TRUE(UiDriver::Shows("+" + roundTime + " SECONDS"));

    ui.Tap("Decline");
    // The reset comes straight after the tap, while the decline may still be under way. The
    // attempt must count once, and nothing may leave the menu later.
    GameEvents::EnterReset(true);
    RunFor(6);
    EXPECT_EQ(GameEvents::state, State::MENU);
    EXPECT_EQ(GameManager::currentLevel()->numAttempts(), 1);
}

TEST_F(Round, ABoosterVideoCostsNoTime) {
    GameEvents::EnterGameplay();
    // Stopping in the middle of a second keeps the single step below from crossing to the next
    // shown value.
    RunFor(1.5);
    const std::string before = clock();
    UIBoosterScreen::watchingRVforBoosters = true;
    RunFor(3);
    UIBoosterScreen::watchingRVforBoosters = false;
    Step();
    EXPECT_EQ(clock(), before);
}

TEST_F(Round, ALevelWithoutRoomIsReportedAndCanStillBeWon) {
    GameManager::currentLevel()->environmentObjectPlacer()->area->setSize({2, 1, 2});
    LayOut(100);
    // One report for the whole layout, however many objects found no room.
    EXPECT_EQ(log.TakeErrors("has no room"), 1);
    ASSERT_GT(food().totalNumObjects(), 0);
    ASSERT_LT(food().totalNumObjects(), 100);
    GameEvents::EnterGameplay();
    // Sinks the number that was placed, not the 100 asked for, so the win has to depend on the
    // placed ones.
    Sink(food().totalNumObjects());
    EXPECT_EQ(GameEvents::state, State::COMPLETE);
}

// The customers go at the end of the frame in which the round is reset, so one of them may still reach the counter in
// that frame: the serving ends there all the same, with no next customer and no result screen.
TEST_F(Round, AResetInTheFrameInWhichACustomerArrivesEndsTheServing) {
    LayOut(1);
    GameEvents::EnterGameplay();
    Sink(1);
    ASSERT_EQ(GameEvents::state, State::COMPLETE);
    RunFor(2);
    EndGameScene& stall = *EndGameScene::instance();
    const auto walking = [&] {
        return std::ranges::count_if(stall.object().children(), [](const auto& child) {
            return child->activeSelf() && child->name().ends_with("(Clone)");
        });
    };
    stall.AnimateCustomerWalking(GameEvents::FinishState::WIN);
    int arrival = 1;
    // A second clone appears when the first customer arrives. The initial step counts as one and
    // each further step adds one, so if the second clone shows after 40 steps, arrival is 40.
    for (Step(); walking() < 2; Step()) ASSERT_LT(++arrival, 600) << "the first customer never arrived";

    GameEvents::ForceReset();
    RunFor(1);
    stall.AnimateCustomerWalking(GameEvents::FinishState::WIN);
    // Replays the same walk one frame short, so that the arrival falls in the very step that
    // follows the reset.
    Step(arrival - 1);
    ASSERT_EQ(walking(), 1);
    GameEvents::ForceReset();
    Step();
    EXPECT_EQ(walking(), 0);
    // Leaves time for anything delayed to bring in another customer or the result screen.
    RunFor(5);
    EXPECT_EQ(walking(), 0);
    EXPECT_FALSE(UILevelCompleteScreen::instance->isVisible());
}

TEST_F(Round, AGeneratedLayoutPlaysAsAManualLevel) {
    const base::Ref<Level> level = GameManager::currentLevel();
    const int count = food().totalNumObjects();
    const base::Vec3 last = food().spawnedObjects.back()->object().position();
    level->GenerateNewPlacementPoints();
    level->placementMode = Level::ObjectPlacementMode::MANUAL;
    GameEvents::ForceReset();
    ASSERT_EQ(food().totalNumObjects(), count);
    // The last object is compared, as a generated list that is short or out of order would show
    // there. A small shift from settling is allowed.
    EXPECT_LT(glm::distance(food().spawnedObjects.back()->object().position(), last), 0.1f);

    GameEvents::EnterGameplay();
    Sink(count);
    EXPECT_EQ(GameEvents::state, State::COMPLETE);
}

}  // namespace
