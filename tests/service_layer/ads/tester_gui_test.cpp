/*
 * These tests open the hidden tester panel by dragging through screen corners and check how it
 * reads its corner sequence, then check the conversion of country codes. Points are given as
 * fractions of the screen and turned into pixels just before they are sent as input. The fixture
 * steps a frame after each input event, so the panel sees the points one at a time.
 */
#include "service_layer/ads/tester_gui.h"

#include "ad_stack_test.h"
#include "engine/input/input.h"
#include "service_layer/ads/device_region_mechanism.h"

namespace Stavin::Jaxvale {
namespace {

using base::Vec2;

// Fractions of the screen.
constexpr Vec2 TOP_LEFT{0.1f, 0.95f};
constexpr Vec2 TOP_RIGHT{0.9f, 0.95f};
constexpr Vec2 BOTTOM_RIGHT{0.9f, 0.05f};
constexpr Vec2 BOTTOM_LEFT{0.1f, 0.05f};
constexpr Vec2 MIDDLE{0.5f, 0.3f};

Vec2 InPixels(Vec2 fraction) { return fraction * Vec2(engine::Screen::size()); }

class TesterPanel : public test::AdStackTest {
protected:
    // The press and the release are both in the middle, away from the corners, so only the listed
    // points can count towards the sequence.
    void Drag(std::initializer_list<Vec2> points) {
        engine::Input::SendPress(InPixels(MIDDLE));
        Step();
        for (const Vec2& point : points) {
            engine::Input::SendMove(InPixels(point));
            Step();
        }
        engine::Input::SendRelease(InPixels(MIDDLE));
        Step();
    }

    // An older panel is destroyed at once, since the class keeps a single instance. The sequence
    // is set before the first step, so it is in place when the new panel first runs.
    base::Ref<TesterGUI> CreatePanel(std::string sequence) {
        if (TesterGUI::Instance()) TesterGUI::Instance()->object().DestroyImmediate();
        const auto panel = engine::SceneObject::Create("TesterGUI")->AddComponent<TesterGUI>();
        panel->Sequence = std::move(sequence);
        Step();
        return panel;
    }
};

TEST_F(TesterPanel, ExistsOnlyWhenSwitchedOnAndOpensByOneDrag) {
    LaunchAndLoad();
    EXPECT_FALSE(TesterGUI::Instance());

    LaunchAndLoad("remote: {TESTER_GUI_ON: 'TRUE'}");
    const auto panel = TesterGUI::Instance();
    Drag({TOP_LEFT, TOP_RIGHT});
    // Together the two drags visit the corners in the right order, but the release between them
    // discards the progress.
    Drag({BOTTOM_RIGHT, BOTTOM_LEFT, TOP_LEFT});
    EXPECT_TRUE(panel->Hidden());
    // The extra corner at the start and the stop in the middle do no harm within a single drag.
    Drag({BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT, MIDDLE, BOTTOM_RIGHT, BOTTOM_LEFT, TOP_LEFT});
    ASSERT_FALSE(panel->Hidden());

    ui.TapAt(InPixels(TOP_LEFT));
    EXPECT_EQ(Arguments("mediation", "showRewardedVideo", "placement"), test::Texts{"DefaultRewardedVideo"});
    ui.TapAt(InPixels(TOP_RIGHT));
    EXPECT_TRUE(panel->Hidden());
}

TEST_F(TesterPanel, ReadsItsSequenceLeniently) {
    // The second sequence would open with this drag if its unknown middle part were merely
    // skipped, so one bad part has to spoil the whole.
    const std::pair<const char*, const char*> faulty[] = {{"SX;AX", "Sequence is empty"}, {"TL;XX;BR", "is invalid"}};
    for (const auto& [sequence, error] : faulty) {
        const auto panel = CreatePanel(sequence);
        Drag({TOP_LEFT, BOTTOM_RIGHT});
        EXPECT_TRUE(panel->Hidden());
        EXPECT_EQ(log.TakeErrors(error), 1);
    }

    // Lower case and the letters u and d are accepted too: ul is the top left and dr the bottom
    // right.
    const auto panel = CreatePanel("ul;dr");
    Drag({TOP_LEFT, BOTTOM_RIGHT});
    EXPECT_FALSE(panel->Hidden());
}

TEST(DeviceRegion, ShortensKnownCountryCodes) {
    // SCG becomes CS, so the short code is not simply the first two letters. Input that is not a
    // known three-letter code, even a two-letter one, gives an empty text.
    const std::pair<const char*, const char*> cases[] = {{"deu", "DE"}, {"SCG", "CS"}, {"ZWE", "ZW"},
                                                         {"EU", ""},    {"XXX", ""},   {"", ""}};
    for (const auto& [code, expected] : cases) EXPECT_EQ(DeviceRegionMechanism::ConvertISO3ToISO2(code), expected);
}

}  // namespace
}  // namespace Stavin::Jaxvale
