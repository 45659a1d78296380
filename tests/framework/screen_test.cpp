/*
 * Follows a UIBaseScreen through showing and hiding, comparing its panel's active state with the
 * moment its callbacks run. The order matters because a callback may itself show the screen again.
 */
#include "framework/ui/base_screen.h"
#include "support/services_test.h"

namespace QAL {
namespace {

class ScreenTest : public test::ServicesTest {
protected:
    ScreenTest() {
        AddObjects(R"(
Screen:
  template: screens/screen
  UIBaseScreen: {panel: Panel}
)");
        Step();
        screen = Get<UIBaseScreen>("Screen");
    }

    base::Ref<UIBaseScreen> screen;
};

TEST_F(ScreenTest, OnlyAHideWithACallbackKeepsThePanelUntilTheAnimationEnds) {
    EXPECT_FALSE(screen->panel->activeSelf());
    screen->Show();
    screen->Hide();
    EXPECT_FALSE(screen->panel->activeSelf());
    RunFor(1);

    std::vector<bool> panelAtCallback;
    screen->Show();
    // Visibility ends at once, but the panel stays active for the animation and is switched off
    // just before the callback.
    screen->Hide([&] { panelAtCallback.push_back(screen->panel->activeSelf()); });
    EXPECT_TRUE(screen->panel->activeSelf());
    EXPECT_FALSE(screen->isVisible());
    RunFor(1);
    // A second report of the same finish must not run the callback again.
    screen->OnHideAnimationFinished();
    EXPECT_THAT(panelAtCallback, testing::ElementsAre(false));
}

TEST_F(ScreenTest, ACallbackMayStoreTheNextOne) {
    int shown = 0;
    // The inner Show stores its callback while the outer one is running. Clearing the stored
    // callback after the call, not before, would lose it.
    screen->Show([&] { screen->Show([&] { ++shown; }); });
    RunFor(3);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace QAL
