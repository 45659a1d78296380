/*
 * Checks the UI by laying out widgets from YAML text in a window of 540 x 960, then reading
 * rectangles, comparing pictures or sending pointer input. The canvas scale in that window is 0.5,
 * so sizes in the scenes are canvas units that are halved on screen, while taps and drags are
 * given in pixels from the lower left. The tests step the engine after a change, because layout
 * and input are worked out in the frame. UiDriver acts as the finger and steps the engine through
 * a callback. The last fixture puts a 3D world behind the UI and checks which of the two gets a
 * press.
 */
#include "engine/ui/canvas.h"

#include "base/reflection/type_builder.h"
#include "engine/input/input.h"
#include "engine/render/gl/handle.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/landscape_rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_image.h"
#include "engine/window/screen.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using base::Vec2;

class Ui : public test::EngineTest {
protected:
    Ui() : EngineTest({540, 960}) {}

    /// `children` is the content of a map in one line.
    void Show(std::string_view children) {
        // Doubled braces are literal ones for fmt. The EventSystem stands outside the canvas, next
        // to the Screen object that tests look up by name.
        AddObjects(fmt::format(
            "Events: {{EventSystem: {{}}, InputModule: {{}}}}\nScreen: {{Canvas: {{}}, children: {{{}}}}}", children));
        Step(2);
    }

    /// The screen while a canvas shows `children`, which go again afterwards; `change` comes before they are drawn.
    Image PictureOf(std::string_view children, const std::function<void()>& change = {}) {
        AddObjects(fmt::format("Screen: {{Canvas: {{}}, children: {{{}}}}}", children));
        if (change) change();
        Step(2);
        Image screen = Graphics::Screenshot();
        // Destroy waits for the end of the frame, so the step after it has to come before another
        // Screen is added.
        Object("Screen")->Destroy();
        Step();
        return screen;
    }

    UiDriver ui{[this] { Step(); }, test::FRAME_SECONDS};
};

TEST_F(Ui, AnAnchoredRectangleKeepsToItsCornerInAnyWindow) {
    Show("Corner: {rect: {anchor: top-right, pivot: top-right, at: [-40, -40], size: 200}}");
    // The expected scales are width / 1080 for the upright windows and height / 1440 for the wide
    // ones, for example 720 / 1440 = 0.5.
    for (const auto& [size, scale] : {std::pair{base::Vec2i(540, 1200), 0.5f},
                                      {{1080, 1920}, 1},
                                      {{1280, 720}, 0.5f},
                                      {{1024, 768}, 768 / 1440.0f}}) {
        Screen::Resize(size);
        Step();
        const base::Rect box = Get<RectTransform>("Corner")->worldRect();
        // The margin of 40 and the size of 200 put the lower left corner 240 units from the
        // window's top right one: at 540 x 1200 that is (420, 1080).
        EXPECT_LT(glm::distance(box.position, Vec2(size) - 240 * scale), 0.01f);
        EXPECT_LT(glm::distance(box.size, Vec2(200 * scale)), 0.01f);
    }
}

TEST_F(Ui, ALandscapeWindowGivesARectangleItsOtherPlaceUntilItTurnsBack) {
    Show("Box: {rect: {at: [0, 100], size: 200}, LandscapeRect: {at: [300, 0]}}");
    const auto rect = Get<RectTransform>("Box");
    // LandscapeRect names no size, so the 200 must survive each turn. The upright window in the
    // middle checks the way back.
    for (const auto& [size, at] :
         {std::pair{base::Vec2i(1280, 720), Vec2(300, 0)}, {{540, 960}, {0, 100}}, {{1024, 768}, {300, 0}}}) {
        Screen::Resize(size);
        Step();
        EXPECT_EQ(rect->anchoredPosition(), at) << size.x << " x " << size.y;
        EXPECT_EQ(rect->size(), Vec2(200));
    }
}

TEST_F(Ui, ALandscapeWindowGivesAStretchedRectangleItsOtherMarginsUntilItTurnsBack) {
    Show("Page: {rect: {anchor: stretch, margin: [30, 200, 30, 210]}, LandscapeRect: {margin: [280, 150, 30, 30]}}");
    const auto rect = Get<RectTransform>("Page");
    for (const auto& [size, margin] : {std::pair{base::Vec2i(1280, 720), engine::Insets{280, 150, 30, 30}},
                                       {{540, 960}, {30, 200, 30, 210}},
                                       {{1024, 768}, {280, 150, 30, 30}}}) {
        Screen::Resize(size);
        Step();
        const engine::Insets& now = rect->margin();
        EXPECT_EQ(base::Vec4(now.left, now.top, now.right, now.bottom),
                  base::Vec4(margin.left, margin.top, margin.right, margin.bottom))
            << size.x << " x " << size.y;
    }
}

TEST_F(Ui, ARowSkipsWhatIsInactive) {
    Show(
        "Row: {rect: {size: [1000, 100]}, HorizontalLayout: {spacing: 20}, children: {A: {rect: {size: 100}}, B: "
        "{active: false, rect: {size: 100}}, C: {rect: {size: 100}}}}");
    // Two boxes of 100 and one gap of 20 take 220, centred: A's middle is at -110 + 50 = -60.
    // Counting B would give -120.
    EXPECT_FLOAT_EQ(Object("A")->localPosition().x, -60);
    EXPECT_FLOAT_EQ(Object("C")->localPosition().x, 60);
}

TEST_F(Ui, AStretchedGridRewrapsItsCellsWithTheWindow) {
    Show(
        "Grid: {rect: {anchor: stretch, margin: [40, 0]}, GridLayout: {cellSize: 400, spacing: 20}, children: "
        "{A: {rect: {size: 1}}, B: {rect: {size: 1}}, C: {rect: {size: 1}}}}");
    const auto fromFirstToLast = [] { return Vec2(Object("C")->localPosition() - Object("A")->localPosition()); };
    // The canvas is 1080 wide, and margins of 40 leave 1000: two cells with their gap take 820,
    // three would need 1240. C therefore starts the second row, 400 + 20 below A.
    EXPECT_LT(glm::distance(fromFirstToLast(), Vec2(0, -420)), 0.01f);

    Screen::Resize({1280, 720});
    Step();
    // Now 2560 - 80 = 2480 units hold the three cells in one row, with C two cells and two gaps
    // from A.
    EXPECT_NEAR(Get<RectTransform>("Grid")->worldRect().size.x, 1280 - 80 * 0.5f, 0.01f);
    EXPECT_LT(glm::distance(fromFirstToLast(), Vec2(840, 0)), 0.01f);
}

TEST_F(Ui, TheSceneUnderADenseFlatLayerOverTheWholeScreenIsDrawnWithoutMultisampling) {
    AddObjects("Eye: {Camera: {}}");
    Show("Layer: {rect: {anchor: stretch}, Image: {color: '#000'}}");
    const auto layer = Get<UiImage>("Layer");
    struct Case {
        float alpha;
        float scale;
        float degrees;
        int resolvedScenes;
    };
    // A cover saves the multisampling only if it is dense enough and leaves no gap. At 0.98 a
    // strip shows along the edges, and 5 degrees bare the corners, while twice the size still
    // covers the screen at 10 degrees.
    for (const auto& [alpha, scale, degrees, resolvedScenes] :
         {Case{0.8f, 1, 0, 0}, {0.5f, 1, 0, 1}, {0, 1, 0, 1}, {0.9f, 0.98f, 0, 1}, {0.9f, 1, 5, 1}, {0.9f, 2, 10, 0}}) {
        layer->color.a = alpha;
        layer->object().setLocalScale(base::Vec3(scale));
        layer->object().setLocalEulerAngles({0, 0, degrees});
        Step();
        Graphics::DrawAndWait();
        Graphics::DrawAndWait();
        EXPECT_EQ(Graphics::stats().resolvedScenes, resolvedScenes) << alpha << " " << scale << " " << degrees;
    }
}

// A screen such as the dashboard covers the scene for seconds: the multisampled buffers, 16 MB at 540 x 960, go back
// to the driver meanwhile and are made again as the scene shows, while a cover that passes in a few frames keeps them.
TEST_F(Ui, AScreenCoveredForAWhileGivesBackItsMultisampledBuffersUntilTheSceneShowsAgain) {
    AddObjects("Eye: {Camera: {}}");
    Show("Layer: {rect: {anchor: stretch}, Image: {color: '#000'}}");
    const auto layer = Get<UiImage>("Layer");
    // GL objects made over the pictures, and scenes resolved in the last.
    const auto draw = [&](float alpha, int pictures) {
        layer->color.a = alpha;
        // The count rises as objects are made, so buffers given back show up only when they are
        // made anew.
        const uint64_t before = gl::Handle::madeCount();
        for (int picture = 0; picture < pictures; ++picture) {
            Step();
            Graphics::DrawAndWait();
        }
        return std::pair(gl::Handle::madeCount() - before, Graphics::stats().resolvedScenes);
    };
    // Drawn first, so that the objects the first pictures need are not counted below.
    draw(0, 3);
    EXPECT_EQ(draw(1, 10), std::pair(uint64_t{0}, 0));
    EXPECT_EQ(draw(0, 2), std::pair(uint64_t{0}, 1)) << "a short cover keeps the buffers";
    // Ten covered pictures were too few to release anything; sixty are enough.
    draw(1, 60);
    // The framebuffer, its texture of colours and its buffer of depth and stencil.
    EXPECT_EQ(draw(0, 2), std::pair(uint64_t{3}, 1));
    EXPECT_EQ(draw(0, 2), std::pair(uint64_t{0}, 1));
}

// An opaque box leaves out the part of its shadow that it covers, which must not show in the picture.
TEST_F(Ui, AShadowLooksAsIfDrawnWholeUnderItsBox) {
    AddObjects("Eye: {Camera: {backgroundColor: '#204060'}}");
    struct Case {
        std::string_view image;  ///< The box's, without its colour.
        std::string_view color;
        std::string_view shadow;
        base::Vec2 offset;
        std::string_view seen;  ///< The shadow's colour as it shows: its alpha times the box's.
    };
    for (const auto& [image, color, shadow, offset, seen] : {
             // The box of alpha 80 is the one that fades its shadow: 0x80 / 255 of opaque black
             // gives #00000080. The boxes in the other rows are opaque and leave the shadow's
             // colour as given.
             Case{"", "#3080ff", "#000000a0", {7, -13}, "#000000a0"},
             {"radius: 40", "#3080ff", "#d9b98c", {0, -20}, "#d9b98c"},
             {"radius: 400", "#3080ff", "#000000a0", {-9, 11}, "#000000a0"},
             {"radius: 40", "#3080ff80", "#000000", {0, -20}, "#00000080"},
             {"radius: 40, fill: Right, fillAmount: 0.4", "#3080ff", "#000000a0", {15, -20}, "#000000a0"},
         }) {
        // At a scale of 0.5 these odd numbers put the edges between pixels, such as 270 - 16.5 -
        // 75.25 = 178.25, so partly covered pixels are compared as well.
        const base::Vec2 at(-33, 71);
        // Position and colour are parameters because the same shape serves as the box and, moved
        // by the offset, as the shadow made by hand.
        const auto box = [&](base::Vec2 position, std::string_view boxColor) {
            return fmt::format("rect: {{at: [{}, {}], size: [301, 187]}}, Image: {{{}{}color: '{}'}}", position.x,
                               position.y, image, image.empty() ? "" : ", ", boxColor);
        };
        const Image shadowed = PictureOf(fmt::format("Box: {{{}, Shadow: {{color: '{}', offset: [{}, {}]}}}}",
                                                     box(at, color), shadow, offset.x, offset.y));
        // The same as a box of the shadow's colour under a box without a shadow.
        const Image apart =
            PictureOf(fmt::format("Shade: {{{}}}, Box: {{{}}}", box(at + offset, seen), box(at, color)));
        EXPECT_TRUE(std::ranges::equal(shadowed.pixels(), apart.pixels())) << image << " " << color;
    }
}

// What a large opaque box hides of the widgets under it is left out, which must not show either.
TEST_F(Ui, WidgetsUnderAnOpaqueBoxLookAsIfDrawnWhole) {
    AddObjects("Eye: {Camera: {backgroundColor: '#204060'}}");
    struct Case {
        std::string_view front;  ///< Of the box in front, but its picture and colour.
        std::string_view color;
    };
    // The rows take the box upright, turned, translucent, and beyond the left edge: there its
    // right side is at -900 + 250 = -650, while the canvas ends at -540.
    for (const auto& [front, color] : {
             Case{"rect: {at: [20, 40], size: [500, 600]}", "#3080ff"},
             {"rect: {at: [20, 40], size: [500, 600]}, rotation: [0, 0, 10]", "#3080ff"},
             {"rect: {at: [20, 40], size: [500, 600]}", "#3080ffc0"},
             {"rect: {at: [-900, -900], size: [500, 600]}", "#3080ff"},
         }) {
        // Children are drawn in order, so Back and Words lie under the box and Over on top. The
        // mask is 1920 - 1400 = 520 high and the box 600, so what the box may hide ends at the
        // mask and not at its own edge.
        const std::string widgets = fmt::format(
            "Back: {{rect: {{anchor: stretch, margin: [50, 300]}}, Image: {{color: '#ff4020', radius: 60}}, "
            "Shadow: {{}}}}, "
            "Words: {{rect: {{at: [0, 100], size: [700, 200]}}, Label: {{text: HIDDEN OR NOT, size: 90}}}}, "
            "Clip: {{rect: {{anchor: stretch, margin: [0, 700]}}, RectMask: {{}}, children: {{Front: {{{}, Image: "
            "{{color: '{}'}}}}}}}}, "
            "Over: {{rect: {{at: [0, -100], size: [600, 200]}}, Label: {{text: ON TOP, size: 90}}}}",
            front, color);
        const Image boxed = PictureOf(widgets);
        // A hair short of opaque, the box is drawn with the same bytes but taken to hide nothing.
        const Image whole = PictureOf(widgets, [] { Get<UiImage>("Screen/Clip/Front")->color.a -= 0.0005f; });
        EXPECT_TRUE(std::ranges::equal(boxed.pixels(), whole.pixels())) << front << " " << color;
    }
}

TEST_F(Ui, ALabelWrapsOrShrinksAndHidesItsTags) {
    Show(
        "Long: {rect: {size: [300, 600]}, Label: {text: 'one <b>two</b> three four <five>'}}, Tight: {rect: {size: "
        "[300, 80]}, Label: {text: CONGRATULATE, wrap: false}}");
    // The label does not take five for a tag, so its brackets stay in the text.
    EXPECT_EQ(Get<Label>("Long")->plainText(), "one two three four <five>");
    EXPECT_GT(Get<Label>("Long")->lineCount(), 1);
    // With wrapping off, a smaller size is what makes the word fit the 300 units.
    EXPECT_LT(Get<Label>("Tight")->fittedSize(), 56);
    EXPECT_LE(Get<Label>("Tight")->textSize().x, 300.5);
}

TEST_F(Ui, AButtonClicksOnlyWhenReleasedOnItUncoveredAndInteractable) {
    Show("Go: {rect: {size: 200}, Button: {}}, Lid: {active: false, rect: {size: 400}, Image: {}}");
    int clicks = 0;
    Get<Button>("Go")->onClick.Add([&] { ++clicks; });
    const Vec2 centre(270, 480);
    ui.TapAt(centre);
    EXPECT_EQ(clicks, 1);

    ui.Drag(centre, {10, 10}, 0.2);
    Object("Lid")->SetActive(true);
    ui.TapAt(centre);
    // TapAt presses whatever lies at the point, while Tap looks for an open spot on the named
    // button and throws when the lid leaves none.
    EXPECT_THROW(ui.Tap("Go"), base::Error);
    Object("Lid")->SetActive(false);
    Get<Button>("Go")->interactable = false;
    ui.TapAt(centre);
    EXPECT_EQ(clicks, 1);
}

// Whether one button among many takes a tap, without finding an open pixel for every other.
TEST_F(Ui, ALookForSomeButtonsFindsThemOnlyWhereATapWouldClickOne) {
    Show(
        "Go: {rect: {size: 200}, Button: {}}, Other: {rect: {at: [200, 0], size: 100}, Button: {}},"
        "Lid: {active: false, rect: {size: 300}, Image: {}}");
    const auto named = [](std::string_view name) {
        return [name](const Button& button) { return button.object().name() == name; };
    };
    EXPECT_TRUE(UiDriver::CanTapAny(named("Go")));
    EXPECT_FALSE(UiDriver::CanTapAny(named("Nothing")));
    // The lid reaches 150 units from the middle: past Go, which ends at 100, but just up to Other,
    // which starts at 150.
    Object("Lid")->SetActive(true);
    EXPECT_FALSE(UiDriver::CanTapAny(named("Go"))) << "under the lid";
    EXPECT_TRUE(UiDriver::CanTapAny(named("Other"))) << "beside it";
    Object("Lid")->SetActive(false);
    Get<Button>("Go")->interactable = false;
    EXPECT_FALSE(UiDriver::CanTapAny(named("Go")));
    EXPECT_EQ(UiDriver::LiveButtons().size(), 1);
}

TEST_F(Ui, APressThatMovesPastTheThresholdOrLeavesTheButtonIsNoClick) {
    Show("Go: {rect: {size: 400}, Button: {}}");
    int clicks = 0;
    Get<Button>("Go")->onClick.Add([&] { ++clicks; });
    const Vec2 centre(270, 480);
    // Offsets are measured from the centre, not from the point before. The path must not be empty,
    // since its last offset is where the release happens.
    const auto pressMoveRelease = [&](std::initializer_list<Vec2> path) {
        Input::SendPress(centre);
        Step();
        for (const Vec2& offset : path) {
            Input::SendMove(centre + offset);
            Step();
        }
        Input::SendRelease(centre + *std::prev(path.end()));
        Step(2);
    };

    pressMoveRelease({{4, 0}, {0, 3}});
    EXPECT_EQ(clicks, 1) << "a jitter within the threshold still clicks";
    pressMoveRelease({{40, 0}});
    EXPECT_EQ(clicks, 1) << "a drag that ends on the button";
    // Once past the threshold, a press stays a drag even if it returns to its start.
    pressMoveRelease({{40, 0}, {0, 0}});
    EXPECT_EQ(clicks, 1) << "a drag that comes back to where it began";
    pressMoveRelease({{0, 260}, {0, 0}});
    EXPECT_EQ(clicks, 1) << "a press that left the button and came back";
}

TEST_F(Ui, PressesFollowAButtonThatMovesOrShrinksAndAWindowThatChanges) {
    Show("Go: {rect: {size: 100}, Button: {}}");
    int clicks = 0;
    Get<Button>("Go")->onClick.Add([&] { ++clicks; });
    const auto tapsAt = [&](Vec2 offset) {
        const int before = clicks;
        // Offsets are canvas units from the middle of the window, so the same number still means
        // the same place after the resize.
        ui.TapAt(Vec2(Screen::size()) / 2.0f + offset * Get<Canvas>("Screen")->scaleFactor());
        return clicks > before;
    };
    ASSERT_TRUE(tapsAt({0, 0}));

    Get<RectTransform>("Go")->setAnchoredPosition({200, 0});
    Step();
    EXPECT_FALSE(tapsAt({0, 0}));
    EXPECT_TRUE(tapsAt({200, 0}));

    // A tenth of the width leaves 195 to 205, so 170, which was inside 150 to 250, now misses.
    Object("Go")->setLocalScale({0.1f, 1, 1});
    Step();
    EXPECT_FALSE(tapsAt({170, 0}));
    EXPECT_TRUE(tapsAt({200, 0}));

    Screen::Resize({1280, 720});
    Step(2);
    EXPECT_TRUE(tapsAt({200, 0}));
    EXPECT_FALSE(tapsAt({170, 0}));
}

TEST_F(Ui, PressesGoThroughWhatDoesNotBlockAndNeedTheInputModule) {
    Show(
        "Go: {rect: {size: 200}, Button: {}}, Glow: {rect: {size: 400}, Image: {blocksPointer: false}}, "
        "Group: {CanvasGroup: {}, children: {Lid: {rect: {size: 400}, Image: {}}}}");
    int clicks = 0;
    Get<Button>("Go")->onClick.Add([&] { ++clicks; });
    const Vec2 centre(270, 480);
    // Lid is what blocks here. Glow also lies over the button but lets presses through, as the
    // click below shows once the group stops blocking.
    ui.TapAt(centre);
    EXPECT_EQ(clicks, 0);

    Get<CanvasGroup>("Group")->blocksPointer = false;
    ui.TapAt(centre);
    EXPECT_EQ(clicks, 1);

    Get<InputModule>("Events")->setEnabled(false);
    ui.TapAt(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, ASpotlightLetsPressesThroughOnlyWithinItsHole) {
    Show(
        "In: {rect: {size: 100}, Button: {}}, Out: {rect: {at: [0, 400], size: 100}, Button: {}}, Shade: {rect: "
        "{anchor: stretch}, CutOutMask: {target: Spot}}, Spot: {rect: {size: 200}, CutOut: {}}");
    // The hole reaches 100 units from the middle. In ends at 50, while Out starts at 350 and stays
    // behind the shade.
    EXPECT_TRUE(UiDriver::CanTap("In"));
    EXPECT_FALSE(UiDriver::CanTap("Out"));
}

TEST_F(Ui, AScrollViewFollowsADragAndSpringsBackToItsEnd) {
    Show(
        "View: {rect: {size: [600, 800]}, ScrollView: {}, children: {Page: {rect: {anchor: top, pivot: top, size: "
        "[600, 1200]}}}}");
    // The 580 pixels are 1160 units, far past the end of the page at 1200 - 800 = 400, to which it
    // then springs back.
    ui.Drag({270, 320}, {270, 900}, 0.3);
    RunFor(3);
    EXPECT_NEAR(Get<RectTransform>("Page")->anchoredPosition().y, 400, 1);
}

TEST_F(Ui, AScrollViewClipsTakesTheWheelAndCoastsWithoutClickingWhatWasDragged) {
    Show(
        "View: {rect: {size: [600, 800]}, ScrollView: {}, children: {Page: {rect: {anchor: top, pivot: top, size: "
        "[600, 9000]}, children: {Near: {rect: {anchor: top, at: [0, -560], size: 200}, Button: {}}, "
        "Far: {rect: {anchor: top, at: [0, -1200], size: 100}, Button: {}}}}}}");
    int clicks = 0;
    Get<Button>("Near")->onClick.Add([&] { ++clicks; });
    const auto scrolled = [] { return Get<RectTransform>("Page")->anchoredPosition().y; };
    // Far hangs 1200 units down in a view 800 high, so it is clipped away and cannot be tapped.
    EXPECT_FALSE(UiDriver::CanTap("Far"));

    Input::SendMove({270, 480});
    Input::SendWheel({0, -1});
    RunFor(3);
    EXPECT_NEAR(scrolled(), Get<ScrollView>("View")->wheelStep, 10);

    // The drag starts on the button itself and is let go at speed: the page must coast on by more
    // than 100 units, and the button must not take the release as a click.
    ui.Drag(UiDriver::Locate("Near"), {270, 600}, 0.1);
    const float atRelease = scrolled();
    RunFor(0.5);
    EXPECT_GT(scrolled(), atRelease + 100);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Ui, ASliderTakesTheValueUnderThePointer) {
    Show("Volume: {rect: {size: [800, 100]}, Slider: {maxValue: 8, wholeNumbers: true}}");
    // The slider's 800 units are 400 pixels, from x 70 to 470. The release at 372 is 302 / 400 of
    // the way, 6.04 out of 8, which whole numbers make 6.
    ui.Drag({270, 480}, {372, 480}, 0.2);
    EXPECT_EQ(Get<Slider>("Volume")->value(), 6);
}

TEST_F(Ui, ATypewriterTypesAtItsPace) {
    Show("Line: {Label: {}, Typewriter: {charactersPerSecond: 10}}");
    Get<Typewriter>("Line")->ShowText("abcdefghij");
    // At 10 characters a second, 0.55 s show five, as the half-due sixth does not count. After
    // 1.15 s in total the ten letters are out.
    RunFor(0.55);
    EXPECT_EQ(Get<Label>("Line")->visibleCharacters, 5);
    RunFor(0.6);
    EXPECT_FALSE(Get<Typewriter>("Line")->isTyping());
}

TEST_F(Ui, ThePointerIsHeldForAFrameHoweverShortThePressAndLetGoWithTheFocus) {
    // Press and release arrive before a single step. The press is still shown for a whole frame
    // and the release follows in the next, so a quick tap is not lost to code that asks once a
    // frame.
    Input::SendPress({1, 1});
    Input::SendRelease({1, 1});
    Step();
    EXPECT_TRUE(Input::isPointerHeld());
    Step();
    EXPECT_TRUE(Input::wasPointerReleased());

    Input::SendPress({1, 1});
    Step();
    // No release is sent: losing the focus ends the press by itself.
    Engine::current().SetFocused(false);
    Step();
    EXPECT_FALSE(Input::isPointerHeld());
}

TEST_F(Ui, ASecondFingerIsListedButDoesNotMoveThePointer) {
    Input::SendPress({10, 10}, 0);
    Input::SendPress({50, 50}, 1);
    Step();
    // Finger 1 moves by 80 - 50 = 30, while the pointer stays with finger 0.
    Input::SendMove({80, 50}, 1);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[1].deltaPosition, Vec2(30, 0));
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 10));
}

}  // namespace

namespace {

/// Counts what reaches its object from the pointer.
class Tappable : public engine::Component, public engine::PointerHandler {
public:
    // There are no fields to set, so a scene writes the component with an empty map.
    static void Describe(base::TypeBuilder<Tappable>& /*type*/) {}

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { ++downs; }
    void OnPointerClick(const engine::PointerEvent& /*event*/) override { ++clicks; }

    int downs = 0;
    int clicks = 0;
};

// A camera looks down at a chest whose collider is a child of the object that listens; a zone hangs above it.
class WorldPresses : public Ui {
protected:
    // Tappable is registered before the text that names it is read. Seen from above, the chest's
    // box lies in the middle of the window; the zone is a trigger between it and the camera and
    // must not catch the tap. The banner's 300 units cover the top 150 pixels, from y 810 up.
    WorldPresses() {
        base::Register<Tappable>();
        AddObjects(R"(
            Eye: {tag: MainCamera, position: [0, 10, 0], rotation: [90, 0, 0], Camera: {}}
            Chest: {Tappable: {}, children: {Lid: {BoxCollider: {size: 2}}}}
            Zone: {position: [0, 4, 0], BoxCollider: {isTrigger: true, size: [30, 1, 30]}}
            Crate: {position: [5, 0, 0], BoxCollider: {size: 2}})");
        Show("Banner: {rect: {anchor: top, pivot: top, size: [2000, 300]}, Image: {}}");
    }

    Vec2 centre{270, 480};
};

TEST_F(WorldPresses, ATapOnAColliderClicksTheNearestHandlerAboveIt) {
    const auto chest = Get<Tappable>("Chest");
    ui.TapAt(centre);
    EXPECT_EQ(chest->downs, 1);
    EXPECT_EQ(chest->clicks, 1);
    // The ray meets the child's collider, and the press climbs from there to the Tappable on its
    // parent.
    EXPECT_EQ(EventSystem::RaycastWorld(centre), Object("Lid"));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverUi()) << "the world is no UI";

    // Beside the chest there is nothing that listens, and the UI covers the world.
    ui.TapAt({10, 300});
    ui.TapAt({270, 930});
    Object("Chest")->setPosition({0, 0, 5.4f});
    Step();
    // Asserted first, so that the missed tap can be put down to the banner and not to an empty
    // spot.
    ASSERT_EQ(EventSystem::RaycastWorld({270, 930}), Object("Lid"));
    ui.TapAt({270, 930});
    EXPECT_EQ(chest->downs, 1);

    // A press that slides off the chest, as on a button, is no click.
    Object("Chest")->setPosition({0, 0, 0});
    Step();
    ui.Drag(centre, {270, 180}, 0.2);
    EXPECT_EQ(chest->downs, 2);
    EXPECT_EQ(chest->clicks, 1);

    // Nothing reaches it without a camera, or through another object's collider.
    Object("Crate")->setPosition({0, 3, 0});
    Step();
    ui.TapAt(centre);
    // The crate at height 3 has just stopped a tap. It goes together with the camera, so the last
    // tap fails for want of a camera alone.
    Object("Crate")->Destroy();
    Object("Eye")->Destroy();
    Step();
    ui.TapAt(centre);
    EXPECT_EQ(chest->downs, 2);
    EXPECT_EQ(EventSystem::RaycastWorld(centre), nullptr);
}

}  // namespace
