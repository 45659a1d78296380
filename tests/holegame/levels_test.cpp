/*
 * Loads the main scene and goes through its levels to check that every layout can be won, that the
 * treasure spot keeps clear of food, window edges and buttons, and that tutorials, progress and a
 * skin outlast interruptions and relaunches. A test picks a level by setting the level index and
 * then calls ForceReset, which lays that level out; the index has to be set first. ExpectWinnable
 * judges whichever level is current. TreasureSpotFault answers with text, empty when all is well,
 * so that a failed comparison prints the reason.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_driver.h"
#include "engine/window/screen.h"
#include "framework/util/game_util.h"
#include "holegame/components/treasure_spot_placer.h"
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
    // The wider horizontal side decides whether an object fits the hole; its height plays no part.
    const auto width = [](const base::Ref<GenericObject>& piece) {
        const base::Vec3 size = QAL::GameUtil::GetObjectBoundingBoxSize(piece->object());
        return std::max(size.x, size.z);
    };
    // Taken by value, as the sort below reorders it.
    GenericObjectGroup::Objects pieces = GameManager::currentObjectGroupInstance->spawnedObjects;
    int listed = 0;
    // Entries of 20 and 5 objects ask for 25 spawned ones, so an object that found no place on the
    // level fails the comparison below.
    for (const Level::ObjectSpawn& entry : GameManager::currentLevel()->objects) listed += entry.number;
    EXPECT_EQ(pieces.size(), listed);

    std::ranges::sort(pieces, {}, width);
    for (const auto& piece : pieces) {
        // The hole's scale is read afresh for each piece because the update below may widen it. A
        // piece exactly as wide as the hole fails. The assertion leaves only this function, so the
        // test still goes on to the next level.
        ASSERT_LT(width(piece), PlayerCharacter::localPlayer->object().localScale().x) << piece->type;
        // Comes after the check, so that no piece is helped by the growth it earns itself.
        UIHoleSizeProgress::Instance->UpdateProgress();
    }
}

TEST_F(Game, EveryLevelPlacesAllItsFoodAndEarnsAHoleThatTakesIt) {
    for (const bool isEasy : {false, true}) {
        ABTestManager::USE_EASY_MODE = isEasy;
        // The count is asked for after the mode is set, so each mode runs through its own number
        // of levels.
        for (int index = 0; index < LevelDatabase::instance()->GetSetCount(); ++index) {
            LevelDatabase::setCurrentLevelIndex(index);
            GameEvents::ForceReset();
            SCOPED_TRACE(GameManager::currentLevel()->type);
            ExpectWinnable();
            Step();
        }
    }
}

/// Why the treasure spot is no place for a chest now, or nothing when it is one: each food object's box keeps out of
/// the chest's footprint, and the chest's box shows whole in the camera's picture, under none of the buttons.
std::string TreasureSpotFault(const TreasureSpotPlacer& spot) {
    const base::Vec3 at = spot.object().position();
    for (const auto& piece : GameManager::currentObjectGroupInstance->spawnedObjects) {
        const base::Bounds bounds = QAL::GameUtil::GetObjectBoundingBox(piece->object());
        // When the spot lies inside the box, the closest point is the spot itself and the gap is
        // zero, which counts as a fault. With a footprint of 1 by 1, a gap of 0.5 in x and 0.8 in
        // z is a fault, while 1.2 in x alone is clear. Height is ignored.
        const base::Vec3 gap = glm::abs(bounds.ClosestPoint(at) - at);
        if (gap.x <= spot.footprint.x && gap.z <= spot.footprint.y) return "on " + piece->object().path();
    }
    const auto camera = engine::Camera::main();
    // Starting from the opposite extremes lets the first corner set both bounds.
    base::Vec2 low(base::UNLIMITED);
    base::Vec2 high(-base::UNLIMITED);
    // The footprint holds half sizes, so x and z run from -1 to 1 around the spot, while y runs
    // from 0 to 1 because the chest stands on it.
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {0.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                const base::Vec3 corner =
                    at + base::Vec3(x, y, z) * base::Vec3(spot.footprint.x, spot.height, spot.footprint.y);
                const base::Vec3 viewport = camera->WorldToViewportPoint(corner);
                // Viewport coordinates run from 0 to 1 across the picture. The depth is tested
                // first, since x and y mean nothing for a corner behind the camera. With all eight
                // corners in view, the whole box is.
                if (viewport.z <= 0 || glm::any(glm::lessThan(base::Vec2(viewport), base::Vec2(0))) ||
                    glm::any(glm::greaterThan(base::Vec2(viewport), base::Vec2(1))))
                    return fmt::format("out of sight at {} {}", viewport.x, viewport.y);
                const base::Vec2 pixel(camera->WorldToScreenPoint(corner));
                low = glm::min(low, pixel);
                high = glm::max(high, pixel);
            }
        }
    }
    // This rectangle can be larger than the chest's outline, so the check below errs towards
    // reporting a fault.
    const base::Rect chest = base::Rect::FromMinMax(low, high);
    for (const auto& button : engine::UiDriver::LiveButtons()) {
        // The button's world x and y are compared directly with screen pixels. Boxing the
        // transformed corners takes in the button's scale and rotation.
        const base::Mat4& pose = button->object().localToWorld();
        const base::Rect box =
            engine::BoxAround(button->object().GetComponent<engine::Widget>()->rect(),
                              [&](base::Vec3 corner) { return base::Vec2(pose * base::Vec4(corner, 1)); });
        if (!chest.Intersection(box).isEmpty()) return "under " + button->object().path();
    }
    return {};
}

TEST_F(Game, TheTreasureSpotLiesClearOfTheFoodInSightAndClearOfTheMenuAtEveryShapeOfWindow) {
    const auto spot = Get<TreasureSpotPlacer>("Game/TreasureSpot");
    ui.Tap("Play");
    for (const base::Vec2i& size :
         {base::Vec2i(540, 960), base::Vec2i(540, 1200), base::Vec2i(768, 1024), base::Vec2i(1280, 720)}) {
        // The window changes before the reset, so that each level is laid out under the new shape,
        // from tall portrait to landscape.
        engine::Screen::Resize(size);
        for (int index = 0; index < 5; ++index) {
            LevelDatabase::setCurrentLevelIndex(index);
            GameEvents::ForceReset();
            Step(2);
            SCOPED_TRACE(fmt::format("{}x{} {}", size.x, size.y, GameManager::currentLevel()->type));
            EXPECT_EQ(TreasureSpotFault(*spot), "");
        }
    }
}

TEST_F(Game, AChestOnTheTreasureSpotStaysWhereItStandsAndTheSpotMovesOnceItHasGone) {
    const auto spot = Object("Game/TreasureSpot");
    ui.Tap("Play");
    AddObjects("Chest: {}");
    const auto chest = Object("Chest");
    chest->SetParent(spot, engine::Keep::WorldPose);
    // Keeping the world pose leaves the chest where it was created, so only this zero offset
    // brings it onto the spot. Its position is then the spot's too.
    chest->setLocalPosition({});
    const base::Vec3 standing = chest->position();

    LevelDatabase::setCurrentLevelIndex(2);
    GameEvents::ForceReset();
    Step(2);
    // Exact equality is meant: another level was laid out, yet neither the chest nor its parent
    // may shift at all.
    EXPECT_EQ(chest->position(), standing);
    EXPECT_EQ(spot->position(), standing);

    chest->Destroy();
    // No reset happens here, so the spot has to notice by itself that the chest has gone.
    Step(2);
    EXPECT_NE(spot->position(), standing);
    EXPECT_EQ(TreasureSpotFault(*spot->GetComponent<TreasureSpotPlacer>()), "");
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
    // Buying moves on from SPEED to TIME, which shows that the tutorial resumed at the step where
    // it was covered.
    ui.Tap("Speed/Buy");
    RunFor(0.5);
    EXPECT_TRUE(engine::UiDriver::Shows("Buy TIME"));
}

TEST_F(Game, ResumesWhereItWasAndOffersTheRestOfAnInterruptedTutorial) {
    ui.Tap("Play");
    LevelDatabase::setCurrentLevelIndex(1);
    GameEvents::ForceReset();
    for (const char* upgrade : {"Speed/Buy", "Time/Buy", "Size/Buy"}) {
        // Gives each step of the tutorial time to appear before its button is tapped.
        RunFor(0.5);
        ui.Tap(upgrade);
    }
    LevelDatabase::setCurrentLevelIndex(2);
    GameEvents::ForceReset();
    RunFor(0.5);
    // Takes one of the two offers and leaves Income open, which is the interruption that the
    // relaunch has to remember.
    ui.Tap("Magnet/Offer");

    Relaunch("{consent: accept, ads: {fill: false}}");
    Enter();
    // The index is not set after the relaunch, so it can come only from what was saved.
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
    // The clock shows only in a round, so the check below would mean nothing in another state.
    ASSERT_EQ(GameEvents::state, GameEvents::State::PLAYING);
    // That makes 25 seconds without the skin.
    EXPECT_TRUE(engine::UiDriver::Shows("27")) << "it adds two seconds";
}

}  // namespace
