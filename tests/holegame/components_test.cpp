// Components that the shipped scene does not use.

#include "engine/render/camera.h"
#include "gameplay/boosters/timed_upgrade.h"
#include "holegame/boosters/ui_boost_offer_screen.h"
#include "holegame/camera/idle_camera.h"
#include "holegame/components/imposter_baker.h"
#include "holegame/components/object_mount_spawner.h"
#include "holegame/flow/game_manager.h"
#include "holegame/game_test.h"
#include "holegame/map/ui_segmented_progress.h"

namespace {

using engine::UiDriver;

class SpareComponents : public test::GameTest {
protected:
    // Play is tapped before anything is added, so that the menu is left behind when the tests tap
    // or drag.
    SpareComponents() { ui.Tap("Play"); }
};

TEST_F(SpareComponents, TheIdleCameraIsDraggedWithinItsLimitsAndTravels) {
    AddObjects(R"(
Land: {layer: Debris, position: [500, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}
Limits: {position: [500, 0, 0], BoxCollider: {size: [10, 1, 40], isTrigger: true}}
Sky:
  position: [500, 20, 0]
  rotation: [90, 0, 0]
  Camera: {orthographic: true, orthographicSize: 15, depth: -1}
  IdleCamera: {layer: 11, limits: Limits})");
    // Dragging left pulls the camera right. The limits are 10 wide around x = 500, so it stops at
    // 505 however far the thumb goes, and its height stays at 20.
    ui.Drag({400, 480}, {100, 480}, 0.5);
    RunFor(1);
    EXPECT_NEAR(Object("Sky")->position().x, 505, 0.1);
    EXPECT_EQ(Object("Sky")->position().y, 20);

    // The target lies inside the limits, which run from -20 to 20 in z, so it can be reached.
    // Zooming in shows as an orthographic size below the starting 15.
    IdleCamera::instance->MoveToAndZoom({500, 0, 12});
    RunFor(2);
    EXPECT_NEAR(Object("Sky")->position().z, 12, 1);
    EXPECT_LT(Get<engine::Camera>("Sky")->orthographicSize, 15);
}

TEST_F(SpareComponents, ABoostOfferIsFreeOnceAndThenTakesAVideo) {
    AddObjects(R"(
Offer:
  template: screens/screen
  Canvas: {sortingOrder: 5}
  UIBoostOfferScreen:
    {panel: Panel, boostDescription: Panel/Text, boostIcon: Panel/Get, rvIcon: Panel/Video,
     boosts: [{name: magnet, description: Watch a short video to attract food, adType: rv_magnet}]}
  children:
    Panel/Text: {rect: {at: [0, 200]}, Label: {}}
    Panel/Video: {}
    Panel/Get: {rect: {size: 100}, Image: {}, Button: {onClick: [Offer.OnClickGet]}})");
    // The first pass uses up the free offer, so the second has to ask for a video. The flag is
    // cleared each time, or the boost from the first pass would satisfy the checks of the second.
    for (const bool isFree : {true, false}) {
        GameManager::isMagnetBoostActive = false;
        UIBoostOfferScreen::instance->Show("magnet");
        RunFor(0.5);
        EXPECT_EQ(UiDriver::Shows("Watch a short video to attract"), !isFree);
        ui.Tap("Get");
        // Read directly after the tap: a free boost is active at once, while the other comes after
        // the video, which is why the next line waits.
        EXPECT_EQ(GameManager::isMagnetBoostActive, isFree);
        EXPECT_TRUE(RunUntil([] { return GameManager::isMagnetBoostActive; }));
    }
}

TEST_F(SpareComponents, TheAutoClickOfferHidesWhileItsBoosterRuns) {
    AddObjects(R"(
Boosts:
  Canvas: {sortingOrder: 5}
  TimedUpgradeManager: {upgrades: [{id: AutoClick}]}
  children:
    Clicker: {rect: {size: 100}, UIAutoClickOffer: {timeToAdd: 5, adType: rv_timer}, Button: {onClick: [.OnClick]}})");
    Step(2);
    ui.Tap("Clicker");
    // The video has to run before the booster starts and hides the button. It adds 5 seconds, so
    // the button must be back well within the 15 allowed below.
    EXPECT_TRUE(RunUntil([] { return !Object("Clicker")->activeSelf(); }));
    EXPECT_TRUE(RunUntil([] { return Object("Clicker")->activeSelf(); }, 15));
}

TEST_F(SpareComponents, SegmentsAreRebuiltAndTicked) {
    AddObjects(
        "Dots: {UISegmentedProgress: {segmentNode: Node, segmentSpacer: Gap}, children: {Node: {children: {Completed: "
        "{}}}, Gap: {}}}");
    const auto dots = Get<UISegmentedProgress>("Dots");
    // Five segments are made first so that any left over would show in the count after the change
    // to three.
    dots->SetSegmentCount(5);
    dots->SetSegmentCount(3);
    dots->SetCompletedSegments(2);
    Step();
    const auto row = Object("Dots")->children();
    // The two patterns stay in the row, followed by 3 segments with 2 spacers between them. That
    // puts the segments at 2, 4 and 6, so index 4 is the second, which is ticked, and index 6 the
    // third, which is not.
    ASSERT_EQ(row.size(), 2 + 5);
    EXPECT_TRUE(row[4]->Find("Completed")->activeSelf());
    EXPECT_FALSE(row[6]->Find("Completed")->activeSelf());
}

TEST_F(SpareComponents, AMountKeepsOneCopyOfItsObjectAndAnImposterItsTargetsPose) {
    AddObjects("Mount: {position: [1, 2, 3], ObjectMountSpawner: {mountedObject: bun}, children: {Stray: {}}}");
    Step(2);
    // Changed while a bun is already mounted. The single child left must be the egg, so both the
    // bun and the stray child from the scene have to go.
    Get<ObjectMountSpawner>("Mount")->mountedObject = GenericObjectReference("egg");
    Step(3);
    ASSERT_EQ(Object("Mount")->children().size(), 1);
    EXPECT_EQ(Object("Mount")->GetComponentInChildren<GenericObject>()->type, "egg");
    // The baked object must stand where its target does, not at the origin.
    EXPECT_EQ(ImposterBaker::Bake(*Object("Mount"))->position(), base::Vec3(1, 2, 3));
}

}  // namespace
