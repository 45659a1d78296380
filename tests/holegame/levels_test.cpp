#include "engine/window/screen.h"
#include "framework/util/game_util.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/game_test.h"
#include "holegame/hole/player_character.h"
#include "holegame/hole/ui_hole_size_progress.h"
#include "holegame/levels/level_database.h"
#include "holegame/services/ab_test_manager.h"
#include "holegame/skins/ui_skin_unlock_screen.h"

namespace {

using Game = test::GameTest;

/// Swallows from the narrowest up, without any upgrade: each object has to fit the hole that those before it earned.
void ExpectWinnable() {
    const auto width = [](const base::Ref<GenericObject>& piece) {
        const base::Vec3 size = QAL::GameUtil::GetObjectBoundingBoxSize(piece->object());
        return std::max(size.x, size.z);
    };
    GenericObjectGroup::Objects pieces = GameManager::currentObjectGroupInstance->spawnedObjects;
    int listed = 0;
    for (const Level::ObjectSpawn& entry : GameManager::currentLevel()->objects) listed += entry.number;
    EXPECT_EQ(pieces.size(), listed);

    std::ranges::sort(pieces, {}, width);
    for (const auto& piece : pieces) {
        ASSERT_LT(width(piece), PlayerCharacter::localPlayer->object().localScale().x) << piece->type;
        UIHoleSizeProgress::Instance->UpdateProgress();
    }
}

TEST_F(Game, EveryLevelPlacesAllItsFoodAndEarnsAHoleThatTakesIt) {
    for (const bool isEasy : {false, true}) {
        ABTestManager::USE_EASY_MODE = isEasy;
        for (int index = 0; index < LevelDatabase::instance()->GetSetCount(); ++index) {
            LevelDatabase::setCurrentLevelIndex(index);
            GameEvents::ForceReset();
            SCOPED_TRACE(GameManager::currentLevel()->type);
            ExpectWinnable();
            Step();
        }
    }
}

TEST_F(Game, ATutorialWaitsWhileAnotherScreenCoversIt) {
    ui.Tap("Play");
    LevelDatabase::setCurrentLevelIndex(1);
    GameEvents::ForceReset();
    RunFor(0.5);
    ASSERT_TRUE(engine::UiDriver::Shows("Buy SPEED"));

    UISkinUnlockScreen::instance->Show(*HoleSkinDatabase::Get("sunset"));
    RunFor(0.5);
    EXPECT_FALSE(engine::UiDriver::Shows("Buy SPEED"));
    EXPECT_FALSE(engine::UiDriver::CanTap("Speed/Buy")) << "the spotlight's hole lets presses through to the menu";
    ui.Tap("Decline");
    RunFor(2);
    EXPECT_TRUE(engine::UiDriver::Shows("Buy SPEED"));
    ui.Tap("Speed/Buy");
    RunFor(0.5);
    EXPECT_TRUE(engine::UiDriver::Shows("Buy TIME"));
}

TEST_F(Game, ResumesWhereItWasAndOffersTheRestOfAnInterruptedTutorial) {
    ui.Tap("Play");
    LevelDatabase::setCurrentLevelIndex(1);
    GameEvents::ForceReset();
    for (const char* upgrade : {"Speed/Buy", "Time/Buy", "Size/Buy"}) {
        RunFor(0.5);
        ui.Tap(upgrade);
    }
    LevelDatabase::setCurrentLevelIndex(2);
    GameEvents::ForceReset();
    RunFor(0.5);
    ui.Tap("Magnet/Offer");

    Relaunch("{consent: accept, ads: {fill: false}}");
    Enter();
    EXPECT_EQ(LevelDatabase::currentLevelIndex(), 2);
    EXPECT_TRUE(engine::UiDriver::Shows("TIME (29s)"));
    EXPECT_TRUE(engine::UiDriver::CanTap("Income/Offer"));
}

TEST_F(Game, ASkinThatWasClaimedForAVideoIsStillWornAfterARestart) {
    ui.Tap("Play");
    UISkinUnlockScreen::instance->Show(*HoleSkinDatabase::Get("sunset"));
    RunFor(0.5);
    ui.Tap("\"GET IT\"");
    RunFor(5);

    Relaunch();
    Enter();
    EXPECT_TRUE(Object("Game/Hole/Skins/sunset")->activeSelf());
    EXPECT_FALSE(Object("Game/Hole/Skins/default")->activeSelf());
    EXPECT_FALSE(engine::UiDriver::Shows("27")) << "the clock shows only in a round";
    ui.TapAt(base::Vec2(engine::Screen::size()) / 2.0f);
    ASSERT_EQ(GameEvents::state, GameEvents::State::PLAYING);
    EXPECT_TRUE(engine::UiDriver::Shows("27")) << "it adds two seconds";
}

}  // namespace
