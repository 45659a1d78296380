/*
 * Loads UI layouts written in YAML into a running engine and checks where their elements land,
 * which of them take presses and what error a faulty layout gives. The fixture saves a layout as
 * an asset, shows it on a canvas over a button that covers the screen, and runs frames before a
 * test reads anything. Rectangles are in panel units counted from the top left, whereas taps are
 * in screen pixels counted from the bottom left, so positions are converted before a press. After
 * changing a style or the screen size, a test steps again before it reads a rectangle.
 */
#include "base/reflection/type_builder.h"
#include "engine/assets/assets.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/document/text_element.h"
#include "engine/ui/document/ui_document.h"
#include "engine/ui/ui_driver.h"
#include "engine/window/screen.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using base::Rect;
using base::Vec2;
using testing::HasSubstr;

/// Keeps itself out of the edges of the screen that it is told to avoid, as a safe area does.
class Inset final : public Element {
public:
    // Naming the base here lets a layout give an Inset the fields of a plain element, such as name
    // and children, beside its own pixels.
    static void Describe(base::TypeBuilder<Inset>& type) { type.Base<Element>().Field("pixels", &Inset::pixels); }

    Inset() {
        style.flexGrow = 1;
        onGeometryChanged.Add(this, &Inset::Fit);
    }

    /// Screen pixels to keep clear at the top.
    float pixels = 0;
    // Counts the runs of Fit, so that a test can tell whether the margin has come to rest.
    int fits = 0;

private:
    // Runs inside the geometry event and changes the margin, which can move the element and raise
    // the event again. This comes to rest because the margin depends on the screen and on pixels,
    // not on the element's own rectangle: a second run writes the same value.
    void Fit() {
        ++fits;
        const Vec2 screen = Screen::size();
        // Screen y grows upwards, so the line that far below the top edge is at the height less
        // pixels. On a screen 960 high with 80 to keep clear that is y = 880. When the point has
        // no place in the panel, the margin stays as it was.
        const auto topLeft = document()->ScreenToPanel({0, screen.y - pixels});
        if (topLeft) style.margin.top = topLeft->y;
    }
};

/// Counts what happens to it.
class Probe final : public base::Object {};

// Gone and Veiled differ on purpose: display none gives up the room in the row, while visibility
// hidden keeps it. A class list may be written as words in one string or as a YAML list, and both
// forms occur. The margin [10, 5] is 10 at the sides and 5 above and below, so a slot takes 120
// units of the row.
constexpr std::string_view ROW = R"(DocumentLayout:
  classes:
    slot: {width: 100, height: 120, margin: [10, 5], backgroundColor: "#ffffff"}
    icon: {}
  root:
    Element:
      name: Root
      style: {padding: 20}
      children:
        - Element:
            name: Row
            style: {flexDirection: row, height: 200}
            children:
              - Element: {name: A, class: slot icon}
              - Element: {name: Gone, class: [slot, icon], style: {display: none}}
              - Element: {name: Wide, class: slot, style: {flexGrow: 1}}
              - Element: {name: Veiled, class: slot icon, style: {visibility: hidden}}
              - Text: {name: Caption, text: Play, style: {fontSize: 30, backgroundColor: "#00000080"}}
        - Element: {name: Rest, style: {flexGrow: 1}}
)";

class Document : public test::EngineTest {
protected:
    // The canvas is twice as large in units as this screen is in pixels, so a test that mixes up
    // the two gets wrong numbers.
    Document() : EngineTest({540, 960}) {}

    /// A screen canvas of 1080 x 1920 units that shows `layout` over a button that covers the screen.
    void Show(std::string_view layout, std::string_view path = "documents/test") {
        // With an empty layout nothing is written, and the path must name an asset that exists
        // already.
        if (!layout.empty()) WriteAsset(fmt::format("{}.yaml", path), layout);
        // Behind comes before Panel among the children, so the document lies over the button, and
        // a press reaches the button only where the document lets it through.
        AddObjects(
            fmt::format("Events: {{EventSystem: {{}}, InputModule: {{}}}}\n"
                        "Screen: {{Canvas: {{}}, children: {{Behind: {{rect: {{anchor: stretch}}, Button: {{}}}},"
                        " Panel: {{rect: {{anchor: stretch}}, UiDocument: {{layout: {}}}}}}}}}",
                        path));
        Step(2);
    }

    static UiDocument& document() { return *Get<UiDocument>("Panel"); }
    // The result is dereferenced at once, and a query for an unknown name comes back empty, so ask
    // only for names that the layout holds.
    static Element& Named(std::string_view name) { return *document().root().QueryName(name); }
    /// The screen pixel at the middle of an element.
    static Vec2 MiddleOf(const Element& element) {
        // At a scale of 0.5 on a screen 960 high, A in the row layout has its centre at (80, 85)
        // units, which is (40, 42.5) pixels from the top left and so (40, 917.5) on the screen.
        const float scale = Get<Canvas>("Screen")->scaleFactor();
        const Vec2 middle = element.layout().center() * scale;
        return {middle.x, static_cast<float>(Screen::height()) - middle.y};
    }

    UiDriver ui{[this] { Step(); }, test::FRAME_SECONDS};
};

TEST_F(Document, ARowPlacesFixedSizesMarginsAndGrowthAndLeavesNoRoomForWhatIsNotDisplayed) {
    Show(ROW);
    const Vec2 panel = document().panelSize();
    ASSERT_EQ(panel, Vec2(1080, 1920));
    // The width of the text depends on the typeface, so it is read from the layout, and the other
    // numbers are worked out from it.
    const float captionWidth = Named("Caption").layout().size.x;
    ASSERT_GT(captionWidth, 30);

    // The row is 1040 wide inside the padding. A, Wide and Veiled take 120 each with their
    // margins, the caption takes its text's width, and Wide, alone in growing, gets what is left.
    const float wide = 1040 - 3 * 120 - captionWidth;  // beside its own 100
    // Veiled shows how the numbers add up: Wide starts at 150 and is 100 + wide long, then come
    // its right margin of 10 and Veiled's left margin of 10, which makes 270 + wide. Rest begins
    // under the row at 20 + 200 and has 1920 - 40 - 200 = 1680 left.
    for (const auto& [name, expected] : std::initializer_list<std::pair<std::string_view, Rect>>{
             {"Root", {{0, 0}, {1080, 1920}}},
             {"Row", {{20, 20}, {1040, 200}}},
             {"A", {{30, 25}, {100, 120}}},
             {"Wide", {{150, 25}, {100 + wide, 120}}},
             {"Veiled", {{270 + wide, 25}, {100, 120}}},
             {"Rest", {{20, 220}, {1040, 1680}}},
         }) {
        const Rect& placed = Named(name).layout();
        EXPECT_LT(glm::distance(placed.position, expected.position), 0.01f) << name;
        EXPECT_LT(glm::distance(placed.size, expected.size), 0.01f) << name;
    }
    EXPECT_NEAR(Named("Caption").layout().max().x, 1060, 0.01f);
    EXPECT_GT(wide, 0);

    // Shown again, it takes its room back from the one that grows.
    Named("Gone").style.display = DisplayStyle::Flex;
    Step();
    // Gone needs its 100 and two margins of 10, and all 120 come out of Wide. It stands before
    // Wide in the row, so it now starts at 150, where Wide did.
    EXPECT_NEAR(Named("Wide").layout().size.x, 100 + wide - 120, 0.01f);
    EXPECT_NEAR(Named("Gone").layout().position.x, 150, 0.01f);
}

TEST_F(Document, AColumnStretchesCentresAndShrinksWhatOverflows) {
    Show(R"(DocumentLayout:
  root:
    Element:
      style: {alignItems: center, justifyContent: center}
      children:
        - Element: {name: Middle, style: {width: 200, height: 100}}
        - Element:
            name: Full
            style: {height: 3000, width: 1000, flexDirection: row, alignItems: stretch}
            children:
              - Element: {name: Tall, style: {width: 10}}
              - Element: {name: Stiff, style: {width: 10, height: 50, flexShrink: 0}}
)");
    // 3100 units in 1920: the column shrinks in proportion to each basis, and takes out everything that overflows.
    const float full = 3000 - 1180 * 3000 / 3100.0f;
    // The overflow is 3100 - 1920 = 1180. Middle gives up about 38.06 of it and Full about
    // 1141.94, which leaves 61.94 and 1858.06, together 1920 again.
    const float middle = 100 - 1180 * 100 / 3100.0f;
    EXPECT_NEAR(Named("Middle").layout().size.y, middle, 0.01f);
    EXPECT_NEAR(Named("Full").layout().size.y, full, 0.01f);
    // Centred across the column: (1080 - 200) / 2.
    EXPECT_NEAR(Named("Middle").layout().position.x, 440, 0.01f);
    // Tall has no height of its own and stretches to the height that Full has after shrinking, not
    // to the 3000 it asked for. Stiff has one, which wins over the stretch.
    EXPECT_NEAR(Named("Tall").layout().size.y, full, 0.01f);
    EXPECT_NEAR(Named("Stiff").layout().size.y, 50, 0.01f);
}

TEST_F(Document, QueriesFindByClassNameAndTypeInDocumentOrder) {
    Show(ROW);
    Element& root = document().root();
    std::vector<std::string> icons;
    for (const base::Ref<Element>& each : root.QueryClass("icon")) icons.push_back(each->name());
    EXPECT_THAT(icons, testing::ElementsAre("A", "Gone", "Veiled"));
    // Gone counts here too: a query goes by the tree, whether or not an element is displayed.
    EXPECT_EQ(root.QueryClass("slot").size(), 4);
    EXPECT_TRUE(root.QueryClass("none").empty());
    EXPECT_FALSE(root.QueryName("Nobody"));
    ASSERT_EQ(root.QueryType<TextElement>().size(), 1);
    EXPECT_EQ(root.QueryType<TextElement>()[0]->text, "Play");
    EXPECT_EQ(Named("Row").QueryClass("icon").size(), 3);
    EXPECT_EQ(Named("A").document(), &document());
}

TEST_F(Document, ATapClicksTheElementUnderItWithItsDataAndNothingBehind) {
    Show(ROW);
    int behind = 0;
    Get<Button>("Behind")->onClick.Add([&] { ++behind; });
    std::vector<std::pair<std::string, int>> clicks;
    // Handlers are filed under an owner, and this object does nothing but stand for one.
    Probe owner;
    const auto record = [&](Element& clicked, int data) { clicks.emplace_back(clicked.name(), data); };
    // Veiled gets a handler as well, so that its silence further down comes from being hidden and
    // not from having nothing to call.
    for (const char* name : {"A", "Wide", "Veiled", "Rest"}) Named(name).AddClickHandler(&owner, 1, record);
    // Added again with new data, each handler of the owner stands in for the last one.
    Named("A").RemoveClickHandlers(&owner);
    Named("A").AddClickHandler(&owner, 2, record);

    ui.TapAt(MiddleOf(Named("A")));
    ui.TapAt(MiddleOf(Named("Wide")));
    ui.TapAt(MiddleOf(Named("Rest")));
    // A reports only the 2. Had the handler with 1 outlived the removal, A would be in the list
    // twice.
    EXPECT_THAT(clicks, testing::ElementsAre(std::pair{"A", 2}, std::pair{"Wide", 1}, std::pair{"Rest", 1}));
    EXPECT_EQ(behind, 0);

    // A hidden element takes no press; nor does a text without a handler, but its background does.
    clicks.clear();
    ui.TapAt(MiddleOf(Named("Veiled")));
    // The press falls through Veiled, and through Row and Root, which have neither a handler nor a
    // background here, down to the button.
    EXPECT_EQ(behind, 1);
    ui.TapAt(MiddleOf(Named("Caption")));
    EXPECT_EQ(behind, 1);
    EXPECT_TRUE(clicks.empty());

    // A press that leaves the element before it is let go clicks nothing.
    ui.Drag(MiddleOf(Named("A")), MiddleOf(Named("Wide")), 0.2);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Document, ClicksBubbleUpAndHandlersGoWithTheirOwner) {
    Show(ROW);
    std::vector<std::string> clicks;
    // The element passed in is the one whose handler is running, not the one that was pressed;
    // hence one tap on A also records Row's name.
    const auto record = [&](Element& clicked, const std::string& data) { clicks.push_back(clicked.name() + data); };
    auto owner = std::make_unique<Probe>();
    Named("A").AddClickHandler(owner.get(), std::string("!"), record);
    Named("Row").AddClickHandler(owner.get(), std::string("?"), record);
    ui.TapAt(MiddleOf(Named("A")));
    EXPECT_THAT(clicks, testing::ElementsAre("A!", "Row?"));

    // Nothing is removed by hand: destroying the owner must be enough to silence the handlers on
    // both elements, so the count stays at 2.
    owner.reset();
    ui.TapAt(MiddleOf(Named("A")));
    EXPECT_EQ(clicks.size(), 2);
}

TEST_F(Document, GeometryEventsFollowChangesOfTheLaidOutRectangle) {
    Show(ROW);
    Probe owner;
    std::vector<Rect> seen;
    Named("Wide").onGeometryChanged.Add(&owner, [&](Element& element) { seen.push_back(element.layout()); });
    Step(3);
    // Neither adding a handler after the layout is done nor frames without a change raise the
    // event.
    EXPECT_TRUE(seen.empty());

    Named("A").style.width = 50;
    Step();
    ASSERT_EQ(seen.size(), 1);
    // A is 50 narrower, so Wide starts at 100 in place of 150.
    EXPECT_NEAR(seen[0].position.x, 100, 0.01f);

    Screen::Resize({1280, 720});
    Step();
    ASSERT_EQ(seen.size(), 2);
    // The panel becomes 2560 wide, and since only Wide grows in the row, it gets the whole gain of
    // 1480.
    EXPECT_NEAR(seen[1].size.x, seen[0].size.x + document().panelSize().x - 1080, 0.01f);
}

TEST_F(Document, ACustomElementIsMadeByItsTypeNameAndSettlesItsMarginsInOneFrame) {
    // Has to come before Show, since the layout looks up element types by name while it loads.
    base::Register<Inset>();
    Show(R"(DocumentLayout:
  root:
    Element:
      children:
        - Inset: {name: Safe, pixels: 80, children: [{Element: {name: Inner, style: {flexGrow: 1}}}]}
)");
    const auto inset = document().root().QueryType<Inset>();
    ASSERT_EQ(inset.size(), 1);
    EXPECT_EQ(inset[0]->pixels, 80);
    // 80 pixels of a 540 x 960 screen are 160 units of the panel.
    EXPECT_NEAR(inset[0]->style.margin.top, 160, 0.01f);
    EXPECT_NEAR(Named("Inner").layout().position.y, 160, 0.01f);
    EXPECT_NEAR(Named("Inner").layout().size.y, 1920 - 160, 0.01f);
    // Two more frames must not run Fit again; a rising count would mean that the margin and the
    // layout keep chasing each other.
    const int fits = inset[0]->fits;
    Step(2);
    EXPECT_EQ(inset[0]->fits, fits);
}

TEST_F(Document, ScreenPointsTurnIntoPanelUnitsAtAnyScreenSize) {
    Show(ROW);
    for (const auto& [screen, panel] :
         {std::pair{base::Vec2i(540, 960), Vec2(1080, 1920)}, {{1280, 720}, {1280 / 0.5f, 1440}}}) {
        Screen::Resize(screen);
        Step();
        EXPECT_LT(glm::distance(document().panelSize(), panel), 0.01f);
        const Vec2 size(screen);
        // The corners show the flip: the top left of the screen is the panel's origin, and the
        // bottom right is its full size. At two units to a pixel, a point 10 from the left and 30
        // below the top becomes (20, 60).
        for (const auto& [point, expected] : {std::pair{Vec2(0, size.y), Vec2(0)},
                                              {Vec2(size.x, 0), panel},
                                              {size / 2.0f, panel / 2.0f},
                                              {Vec2(10, size.y - 30), Vec2(10, 30) * panel / size}}) {
            const std::optional<Vec2> converted = document().ScreenToPanel(point);
            ASSERT_TRUE(converted);
            EXPECT_LT(glm::distance(*converted, expected), 0.01f) << point.x << ", " << point.y;
        }
    }
    EXPECT_NEAR(document().MillimetresToPanel(15), 56.69f, 0.01f);
}

TEST_F(Document, TheIconRowShowsItsPicturesAndLabelsAtBothShapesOfScreen) {
    Show("", "documents/icon_row");
    for (const base::Vec2i& size : {base::Vec2i(540, 960), base::Vec2i(1280, 720)}) {
        Screen::Resize(size);
        Step(2);
        const Image shot = Graphics::Screenshot();
        // The screenshot is read with y counted from the top, as in the panel, so only the scale
        // is applied and nothing is flipped as it is for a tap.
        const auto colourAt = [&](Vec2 panelPoint) {
            const Vec2 pixel = panelPoint * Get<Canvas>("Screen")->scaleFactor();
            return shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).ToColor();
        };
        const auto iconOf = [](std::string_view slot) { return Named(slot).QueryClass("icon").at(0); };
        const base::Color bar = colourAt(Named("Bar").layout().position + Vec2(4));
        EXPECT_LT(glm::distance(bar.ToVec4(), base::Color::FromHex("#2b1d52").ToVec4()), 0.05f);
        // The stars of the second slot, and the slot that grows, right after it where the hidden one would be.
        EXPECT_GT(glm::distance(colourAt(iconOf("Second")->layout().center()).ToVec4(), bar.ToVec4()), 0.3f);
        EXPECT_NEAR(Named("More").layout().position.x, Named("Second").layout().max().x + 20, 0.01f);
        EXPECT_NEAR(Named("More").layout().max().x, document().panelSize().x - 38, 0.01f);
        EXPECT_NEAR(iconOf("More")->layout().center().x, Named("More").layout().center().x, 0.01f);
        // All of its caption is on one line, as wide as the slot has grown.
        EXPECT_NEAR(iconOf("More")->layout().position.y, iconOf("Second")->layout().position.y, 0.01f);
    }
}

TEST_F(Document, ABadLayoutFileNamesItsFileAndLine) {
    // Each case pairs a layout with a part of the message it must cause. The number between colons
    // is the line in the file, counted from 1: Elemental stands on the third line, hence ":3:".
    const std::initializer_list<std::pair<std::string_view, std::string_view>> cases{
        {"DocumentLayout:\n  root:\n    Elemental: {}\n", ":3: there is no element type 'Elemental'"},
        {"DocumentLayout:\n  root:\n    Element:\n      colour: red\n", ":4: Element has no field 'colour'"},
        {"DocumentLayout:\n  classes: {a: {}}\n  root:\n    Element: {class: a b}\n",
         ":4: there is no class 'b' in this layout (it has: a)"},
        {"DocumentLayout:\n  classes:\n    a: {grow: 1}\n  root: {Element: {}}\n",
         ":3: ElementStyle has no field 'grow'"},
        {"DocumentLayout:\n  root:\n    Element:\n      children:\n        - Text: {style: {display: gone}}\n", ":5:"},
        {"DocumentLayout:\n  root:\n    Element: {style: {backgroundImage: sprites/nothing}}\n", ":3:"},
        {"DocumentLayout:\n  classes: {}\n", "expected the top element under 'root'"},
        {"DocumentLayout:\n  root: {Button: {}}\n", ":2: there is no element type 'Button'"},
    };
    // Gives each case a file name of its own, which the message is then checked for.
    int index = 0;
    for (const auto& [text, problem] : cases) {
        const std::string name = fmt::format("documents/bad{}", index++);
        WriteAsset(name + ".yaml", text);
        try {
            Assets::Load<DocumentLayout>(name);
            // Reached only when the faulty layout loads without an error.
            ADD_FAILURE() << text;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fmt::format("{}.yaml", name)));
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
    }
}

}  // namespace
