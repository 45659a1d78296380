#include <array>

#include "cross_promo_test.h"
#include "crosspromo/icons/icon_container.h"
#include "crosspromo/icons/interactive_icons_ui_overlay.h"
#include "crosspromo/icons/interactive_icons_ui_single_display.h"
#include "crosspromo/icons/safe_area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/document/ui_document.h"
#include "engine/ui/raw_image.h"
#include "engine/window/screen.h"
#include "service_layer/core/core.h"

namespace Tessel::CrossPromo::InteractiveIconsUI {
namespace {

using test::CrossPromoTest;

/// The services, with the picture of every game on the device: an icon is handed out only once its picture is.
class IconsTest : public CrossPromoTest {
protected:
    void LaunchWithEveryPicture(std::string_view crossPromo = "queue: up") {
        Launch(crossPromo);
        std::vector<base::Shared<IAd>> icons(3);
        for (auto& icon : icons)
            ASSERT_TRUE(Await([&] { return (icon = service().GetAd(AdUnit::InteractiveIcon)) != nullptr; }));
        for (const auto& icon : icons) icon->Destroy();
    }
};
using Icons = IconsTest;

/// The games in the order of their queue, and the names by which the server counts their tracking.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> GAMES = {{
    {"com.yumora.sproutstack", "sprout"},
    {"com.yumora.pebbledrift", "pebble"},
    {"com.yumora.lanternlane", "lantern"},
}};

size_t PlaceInQueue(const std::string& game) {
    const auto found = std::ranges::find(GAMES, game, &std::pair<std::string_view, std::string_view>::first);
    if (found == GAMES.end()) throw std::out_of_range(game);
    return static_cast<size_t>(found - GAMES.begin());
}

/// The tracker that counts the clicks of the game.
std::string ClickTracker(const std::string& game) {
    return fmt::format("/track/click/{}", GAMES.at(PlaceInQueue(game)).second);
}

/// Three slots queued as Right (priority 2), Left and Middle (priority 1), in a container that fades with them.
constexpr std::string_view SLOTS = R"(
Screen:
  Canvas: {}
  children:
    Slots:
      rect: {size: [900, 300]}
      CanvasGroup: {alpha: 0}
      IconContainer: {}
      HorizontalLayout: {spacing: 40}
      children:
        Right: {rect: {size: [200, 200]}, RawImage: {}, CanvasGroup: {}, InteractiveIconsUiSingleDisplay: {priority: 2}}
        Left: {rect: {size: [200, 200]}, RawImage: {}, CanvasGroup: {}, InteractiveIconsUiSingleDisplay: {priority: 1}}
        Middle: {rect: {size: [200, 200]}, RawImage: {}, CanvasGroup: {}, InteractiveIconsUiSingleDisplay: {priority: 1}}
        Idle:
          rect: {size: [200, 200]}
          RawImage: {}
          CanvasGroup: {}
          InteractiveIconsUiSingleDisplay: {loadAdAtStart: false}
)";

template <class T>
base::Ref<T> Find(std::string_view path) {
    return engine::Scene::Find(path, engine::Inactive::Include)->GetComponent<T>();
}

base::Ref<InteractiveIconsUiSingleDisplay> Slot(std::string_view name) {
    return Find<InteractiveIconsUiSingleDisplay>(fmt::format("Screen/Slots/{}", name));
}

std::string GameOf(const InteractiveIconsUiSingleDisplay& slot) {
    return slot.ad() ? slot.ad()->adInfo().promotedAppId : "none";
}

float ContainerAlpha() { return Find<engine::CanvasGroup>("Screen/Slots")->alpha; }

TEST_F(Icons, FillTheSlotsInTheOrderOfTheirPriorityAndMoveOnAtEachTap) {
    LaunchWithEveryPicture();
    AddObjects(SLOTS);
    ASSERT_TRUE(
        Await([] { return Slot("Left")->IsVisible() && Slot("Middle")->IsVisible() && Slot("Right")->IsVisible(); }));
    // The service hands out the games in the order of its queue, wherever that stands.
    const std::string first = GameOf(*Slot("Left"));
    const size_t place = PlaceInQueue(first);
    EXPECT_EQ(GameOf(*Slot("Middle")), GAMES[(place + 1) % 3].first);
    EXPECT_EQ(GameOf(*Slot("Right")), GAMES[(place + 2) % 3].first);
    EXPECT_EQ(Slot("Left")->image->texture, Slot("Left")->ad()->Tex());
    EXPECT_EQ(ContainerAlpha(), 1);
    // Without an ad at the start, a slot waits to be asked.
    EXPECT_FALSE(Slot("Idle")->IsVisible());
    EXPECT_FALSE(Slot("Idle")->ad());

    // A tap clicks the game, and with every game on screen already, leaves the slot empty.
    ui.Tap("Screen/Slots/Left");
    EXPECT_FALSE(Slot("Left")->IsVisible());
    EXPECT_FALSE(Slot("Left")->ad());
    ASSERT_TRUE(Await([&] { return Hits(ClickTracker(first)) == 1; }));
    // The store page opens once the trackers are followed.
    ASSERT_TRUE(Await([] { return JournalCount("links", "open") == 1; }));
    EXPECT_EQ(ContainerAlpha(), 1);
    // The game that the tap let go of is free again for the next slot that asks.
    Slot("Idle")->NextAd();
    ASSERT_TRUE(Await([] { return Slot("Idle")->IsVisible(); }));
    EXPECT_EQ(GameOf(*Slot("Idle")), first);

    for (const char* name : {"Middle", "Right", "Idle"}) Slot(name)->Unload();
    EXPECT_EQ(ContainerAlpha(), 0);
    EXPECT_FALSE(Get<engine::CanvasGroup>("Screen/Slots")->interactable);
    EXPECT_FALSE(Slot("Middle")->image->texture);
}

TEST_F(Icons, KeepAHiddenSlotHiddenWhenItsPictureComesAndRevealItOnShow) {
    LaunchWithEveryPicture();
    AddObjects(SLOTS);
    ASSERT_TRUE(Await([] { return Slot("Left")->IsVisible(); }));
    Slot("Left")->Unload();
    Slot("Left")->Hide();
    Slot("Left")->NextAd();
    ASSERT_TRUE(Await([] { return Slot("Left")->ad() && HasPicture(*Slot("Left")->ad()); }));
    Step(2);
    EXPECT_FALSE(Slot("Left")->IsVisible());
    EXPECT_EQ(Get<engine::CanvasGroup>("Screen/Slots/Left")->alpha, 0);
    const auto shown = Slot("Left")->ad();
    Slot("Left")->Show();
    EXPECT_TRUE(Slot("Left")->IsVisible());
    // The same ad: showing again moves nothing on.
    EXPECT_EQ(Slot("Left")->ad(), shown);
}

TEST_F(Icons, HandNoAdToASlotThatWentBeforeThePass) {
    LaunchWithEveryPicture();
    AddObjects(SLOTS);
    Step();
    // The first slot in line leaves the queue while the pass waits for its next frame.
    Slot("Left")->Unload();
    ASSERT_TRUE(Await([] { return Slot("Middle")->IsVisible() && Slot("Right")->IsVisible(); }));
    const size_t place = PlaceInQueue(GameOf(*Slot("Middle")));
    EXPECT_EQ(GameOf(*Slot("Right")), GAMES[(place + 1) % 3].first);
    const auto& icons =
        dynamic_cast<InteractiveIconsController&>(service().GetAdUnitController(AdUnit::InteractiveIcon));
    EXPECT_EQ(icons.icons().size(), 2U);
}

/// An overlay on five icon elements, inside a safe area.
constexpr std::string_view LAYOUT = R"(DocumentLayout:
  classes:
    icon: {width: 100, height: 100}
  root:
    Element:
      children:
        - SafeArea:
            name: Safe
            style: {flexDirection: row}
            children:
              - Element: {name: A, class: icon}
              - Element: {name: B, class: icon}
              - Element: {name: C, class: icon}
              - Element: {name: D, class: icon}
              - Element: {name: E, class: icon}
)";

class Overlay : public IconsTest {
protected:
    void ShowOverlay(bool onStart) {
        WriteAsset("documents/icons.yaml", LAYOUT);
        AddObjects(
            fmt::format("Screen: {{Canvas: {{}}, children: {{Icons: {{rect: {{anchor: stretch}}, "
                        "UiDocument: {{layout: documents/icons}}, InteractiveIconsUiOverlay: "
                        "{{showIconsOnStart: {}, overrideIconSizeInLayout: true}}}}}}}}",
                        onStart));
    }
    static InteractiveIconsUiOverlay& overlay() { return *InteractiveIconsUiOverlay::Instance; }
    static engine::UiDocument& document() { return *Get<engine::UiDocument>("Screen/Icons"); }
    static bool IsShown() { return document().root().style.visibility == engine::Visibility::Visible; }
    static int Pictured() {
        int count = 0;
        for (const auto& icon : overlay().icons()) count += icon->style.backgroundImage != nullptr;
        return count;
    }
    static const InteractiveIconsController& controller() {
        return dynamic_cast<InteractiveIconsController&>(service().GetAdUnitController(AdUnit::InteractiveIcon));
    }
};

TEST_F(Overlay, FetchAnAdForEachIconElementAndShowThemOnceEveryPictureIsIn) {
    LaunchWithEveryPicture();
    struct Listener : base::Object {
        int inits = 0;
    } listener;
    InteractiveIconsUiOverlay::Init.Add(&listener, [&] { ++listener.inits; });
    ShowOverlay(true);
    Step();
    EXPECT_EQ(listener.inits, 1);
    EXPECT_EQ(overlay().iconCount, 5);
    ASSERT_EQ(overlay().displays().size(), 5U);
    // Fifteen millimetres at 96 dots an inch.
    EXPECT_NEAR(*overlay().icons()[0]->style.width, 56.69f, 0.01f);
    EXPECT_FALSE(IsShown());
    // Beside the start's own fetch, a second one would leave a set of ads alive.
    overlay().ShowAll();
    ASSERT_TRUE(Await([] { return IsShown(); }));
    ASSERT_TRUE(overlay().ads());
    EXPECT_EQ(overlay().ads()->size(), 5U);
    EXPECT_EQ(controller().icons().size(), 3U);
    // Three games: two elements stay without a picture and a handler.
    EXPECT_EQ(Pictured(), 3);
    EXPECT_FALSE(overlay().displays()[3]);
    EXPECT_EQ(overlay().GetDisplayIndexForId((*overlay().ads())[1]->id()), 1);
    EXPECT_EQ(overlay().GetDisplayIndexForId("none"), -1);

    // A press on the second element clicks its game, once.
    const std::string game = (*overlay().ads())[1]->adInfo().promotedAppId;
    engine::Element& second = *overlay().icons()[1];
    const float scale = Get<engine::Canvas>("Screen")->scaleFactor();
    const base::Vec2 middle = second.layout().center() * scale;
    ui.TapAt({middle.x, static_cast<float>(engine::Screen::height()) - middle.y});
    ASSERT_TRUE(Await([&] { return Hits(ClickTracker(game)) == 1; }));
    RunFor(0.5);
    int clicks = 0;
    for (const auto& [bundle, name] : GAMES) clicks += Hits(ClickTracker(std::string(bundle)));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Overlay, ShowNewAdsAfterAnUnloadWithoutWaitingForTheOldOnes) {
    LaunchWithEveryPicture();
    ShowOverlay(false);
    RunFor(0.5);
    EXPECT_FALSE(overlay().ads());
    overlay().ShowAll();
    ASSERT_TRUE(Await([] { return IsShown(); }));
    overlay().UnloadAll();
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(overlay().ads());
    EXPECT_TRUE(controller().icons().empty());
    EXPECT_EQ(Pictured(), 0);
    // An old handler would click a game that is gone.
    overlay().icons()[0]->Click();
    RunFor(0.3);
    EXPECT_EQ(JournalCount("links", "open"), 0);

    overlay().ShowAll();
    ASSERT_TRUE(Await([] { return IsShown(); }));
    EXPECT_EQ(Pictured(), 3);
    overlay().HideAll();
    EXPECT_FALSE(IsShown());
    overlay().ShowAll();
    ASSERT_TRUE(Await([] { return IsShown(); }));
    EXPECT_EQ(controller().icons().size(), 3U);
}

TEST_F(Overlay, KeepTheSafeAreaOutOfANotchAndLetPressesThrough) {
    Launch();
    ShowOverlay(false);
    Step(2);
    auto& safe = dynamic_cast<SafeArea&>(*document().root().QueryName("Safe"));
    EXPECT_EQ(safe.style.pickingMode, engine::PickingMode::Ignore);
    const base::Vec2 screen(engine::Screen::size());
    const float unitsPerPixel = document().panelSize().y / screen.y;
    safe.Fit({{0, 0}, {screen.x, screen.y - 80}}, screen);
    EXPECT_NEAR(safe.style.margin.top, 80 * unitsPerPixel, 0.01f);
    EXPECT_NEAR(safe.style.margin.left, 0, 0.01f);
    EXPECT_NEAR(safe.style.margin.bottom, 0, 0.01f);
}

}  // namespace
}  // namespace Tessel::CrossPromo::InteractiveIconsUI
