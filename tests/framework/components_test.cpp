/*
 * Tries out independent framework components, each in a small scene of its own: swipe input, a
 * joystick, a guiding arrow, a screen marker, scene switching, icon rendering and stacking
 * arithmetic. Input is sent as a press or move followed by a Step, so that the components have a
 * frame in which to see it. Most tests share the services fixture, while the icon test needs its
 * own small screen and the stacking test needs no engine at all.
 */
#include "app/application.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "framework/components/simple_scene_manager.h"
#include "framework/core/host_game.h"
#include "framework/fx/icon_renderer.h"
#include "framework/fx/object_stack.h"
#include "framework/guidance/help_arrow.h"
#include "framework/guidance/ui_location_markers.h"
#include "framework/input/simple_ui_joystick.h"
#include "framework/input/swipe_managers.h"
#include "support/near.h"
#include "support/services_test.h"

namespace QAL {
namespace {

using base::Vec2;
using base::Vec3;
using ComponentsTest = test::ServicesTest;

TEST_F(ComponentsTest, ASwipeEndsAtItsThreshold) {
    AddObjects("Swipes: {DeltaSwipeManager: {}, SimpleSwipeManager: {}}");
    std::vector<float> deltas;
    std::vector<float> swipes;
    Get<DeltaSwipeManager>("Swipes")->onSwipe.Add([&](float value) { deltas.push_back(value); });
    Get<SimpleSwipeManager>("Swipes")->onSwipe.Add([&](float value) { swipes.push_back(value); });

    const Vec2 screen(engine::Screen::size());
    engine::Input::SendPress(screen * 0.5f);
    Step();
    // Positions are shares of the screen width, starting from 0.5. Moving by 0.025 gives the delta
    // manager 0.5, and moving by -0.06 gives the full -1. The simple manager reports once, 0.44 -
    // 0.5 = -0.06. Both swipes are over by then, so the move to 0.2 adds nothing to either list.
    for (const float x : {0.525f, 0.44f, 0.2f}) {
        engine::Input::SendMove(screen * Vec2(x, 0.5f));
        Step();
    }
    EXPECT_THAT(deltas, testing::Pointwise(testing::FloatNear(1e-3f), {0.0f, 0.5f, -1.0f}));
    EXPECT_THAT(swipes, testing::Pointwise(testing::FloatNear(1e-3f), {-0.06f}));
}

TEST_F(ComponentsTest, TheStickIsAtFullTiltAfterAQuarterOfItsWidth) {
    AddObjects("Canvas: {Canvas: {}, children: {Joystick: {template: screens/joystick}}}");
    Step();
    const auto stick = Get<SimpleUIJoystick>("Joystick");
    const Vec2 start(100, 100);
    engine::Input::SendPress(start);
    Step();
    // An eighth of the width gives half tilt, so a quarter gives full tilt. Half the width would
    // come to 2 and is held at 1.
    for (const auto& [widths, tilt] : {std::pair(0.125f, 0.5f), std::pair(0.5f, 1.0f)}) {
        engine::Input::SendMove(start + Vec2(stick->root->width() * widths, 0));
        Step();
        EXPECT_THAT(stick->joystickPosition(), test::Near(Vec2(tilt, 0)));
    }
    engine::Input::SendRelease(start);
    Step();
    EXPECT_EQ(stick->joystickPosition(), Vec2());
}

TEST_F(ComponentsTest, AnArrowPointsAtItsTargetUntilThePlayerIsThere) {
    AddObjects("Goal: {position: [9, 0, 0]}\nPlayer: {HelpArrow: {helperArrow: Arrow}, children: {Arrow: {}}}");
    const auto player = HostGame::localPlayer = Object("Player");
    int arrivals = 0;
    // The same id is requested twice. The second request must not add another arrow or another
    // arrival.
    for (int request = 0; request < 2; ++request) {
        HelpArrow::Show("goal", Object("Goal"), nullptr, std::nullopt, [&] { ++arrivals; });
        Step();
    }
    // One child is the template Arrow, the other the single copy made for both requests.
    ASSERT_EQ(player->children().size(), 2u);
    const auto arrow = player->children().back();
    EXPECT_THAT(arrow->forward(), test::Near(base::RIGHT));

    // Two units from the goal the arrow is merely hidden. Half a unit away the player has arrived:
    // the arrow is destroyed, which empties the reference, and the callback runs.
    player->setPosition({7, 0, 0});
    Step();
    EXPECT_FALSE(arrow->activeSelf());
    player->setPosition({8.5f, 0, 0});
    Step(2);
    EXPECT_FALSE(arrow);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ComponentsTest, AMarkerWaitsAtTheBorderAndTellsTheDistance) {
    AddObjects(R"(
Eye: {position: [0, 0, -3], tag: MainCamera, Camera: {}}
Player: {}
Goal: {position: [-8.5, 0, 0]}
Markers:
  Canvas: {}
  UILocationMarkers: {templateMarker: Marker}
  children:
    Marker: {rect: {}, Label: {}, UILocationMarker: {distance: Marker, baseIcon: Edge}, children: {Edge: {active: false}}}
)");
    HostGame::localPlayer = Object("Player");
    const auto marker = UILocationMarkers::instance->AddMarker(Object("Goal"), "");
    Step(2);
    // The goal is 8.5 units from the player and shows as 8m, not 9m. It lies too far left for the
    // camera, so the marker stops at borderSize from the left edge and switches on its Edge icon.
    EXPECT_EQ(marker->distance->text, "8m");
    EXPECT_NEAR(marker->object().position().x, marker->borderSize, 0.01f);
    EXPECT_TRUE(marker->baseIcon->activeSelf());
}

TEST_F(ComponentsTest, OnlyTheChosenSceneIsActive) {
    AddObjects(R"(
Shop: {}
Yard: {}
Scenes: {SimpleSceneManager: {initialSceneID: a, scenes: [{id: a, scene: Shop}, {id: b, scene: Yard}]}}
)");
    Step();
    EXPECT_FALSE(Object("Yard")->activeSelf());
    Get<SimpleSceneManager>("Scenes")->SetScene("b");
    // An unknown id throws and leaves the choice alone: Yard is still the active scene afterwards.
    EXPECT_THROW(Get<SimpleSceneManager>("Scenes")->SetScene("c"), base::Error);
    EXPECT_TRUE(Object("Yard")->activeSelf());
    EXPECT_FALSE(Object("Shop")->activeSelf());
}

class IconTest : public test::EngineTest {
protected:
    // This fixture builds on EngineTest directly, so it registers the types itself before a scene
    // names IconRenderer.
    IconTest() : EngineTest({64, 64}) { app::RegisterTypes(); }
};

TEST_F(IconTest, ShowsAFramedCopyThatIsGoneAfterwards) {
    WriteAsset("red.yaml", "Material: {shader: Unlit, color: '#f00'}");
    AddObjects(R"(
Crumb: {position: [0, 90, 0], scale: 0.01, MeshRenderer: {mesh: {Model: [{box: 1}]}, material: red}}
Eye: {Camera: {backgroundColor: "#00f"}}
Studio: {position: [50, 0, 0], IconRenderer: {camera: Eye, mount: Studio, cameraOffset: [0, 0, -4]}}
)");
    // The box is a hundredth of a unit in size and far from the studio, yet it must fill the
    // middle of the icon. Near the middle the pixel is red, near the corner it is the camera's
    // blue. The copy placed under the mount has to be gone when the call returns.
    const auto icon = Get<IconRenderer>("Studio")->RenderIconTexture(Object("Crumb"), nullptr, 32);
    EXPECT_GT(icon->GetPixelBilinear(0.6f, 0.6f).r, 0.9f);
    EXPECT_LT(icon->GetPixelBilinear(0.1f, 0.1f).r, 0.1f);
    EXPECT_TRUE(Object("Studio")->children().empty());
}

TEST(ObjectStackTest, FillsItsSlotsInTheOrderOfTheMode) {
    using enum ObjectStackingUtil::StackMode;
    // Items count from 1. In the default mode item 3 tops the first pile of three, item 4 starts
    // the next pile at z 1, and item 10, after nine items, starts at x 1. The 3 by 3 by 2 grid has
    // 18 slots, so item 19 gets the zero vector in both modes.
    const std::tuple<int, Vec3, Vec3> items[] = {
        {3, {0, 2, 0}, {0, 0, -1}}, {4, {0, 0, 1}, {1, 0, 0}}, {10, {1, 0, 0}, {1, 1, 0}}, {19, {}, {}}};
    for (const auto& [item, upwards, sideways] : items) {
        EXPECT_EQ(ObjectStackingUtil::GetObjectPositon(item, {3, 3, 2}, Vec3(1), {}), upwards);
        EXPECT_EQ(ObjectStackingUtil::GetObjectPositon(item, {3, 3, 2}, Vec3(1), {}, SIDEWAYS_BACKWARDS_UPWARDS),
                  sideways);
    }
}

}  // namespace
}  // namespace QAL
