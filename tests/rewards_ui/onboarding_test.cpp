/*
 * Checks the tutorial that leads a new player from the menu into the rewards dashboard, and the
 * hint shown when the balance first rises. Both are set off by user records: a test serves a
 * record with a new balance, lets simulated time pass and looks at the overlay or the hint. Each
 * is remembered in the device preferences, so it appears once, and each is put off without being
 * marked as shown while something covers or hides the menu entry. The last test measures the
 * hint's place on several screen shapes.
 */
#include "device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/window/screen.h"
#include "holegame/tutorials/screen_ftue.h"
#include "rewards_ui/dashboard/dashboard.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/onboarding/onboarding_canvas.h"
#include "rewards_ui/onboarding/onboarding_manager.h"
#include "rewards_ui/rewards_ui_test.h"

namespace TavraSDK::UI::test {
namespace {

using engine::UiDriver;

constexpr std::string_view ENTRY = "Menu/Panel/Rewards/Panel/Profile";
constexpr std::string_view TABS = "RewardsDashboard/Panel/Box/Tabs/";

std::string UserJson(double balance, std::string_view role = "USER") {
    return fmt::format(R"({{"id":"u1","balance":{},"primaryEmail":"ann@example.com","name":"Ann","role":"{}"}})",
                       balance, role);
}

bool OverlayOpen() { return onBoardingCanvas::instance->isOpen(); }

/// Where an object's rectangle lies on the screen, in pixels, whichever way it is turned.
base::Rect PixelsOf(const engine::SceneObject& object) {
    const base::Rect local = object.GetComponent<engine::Widget>()->rect();
    // The limits start the wrong way round, so the first corner replaces both of them.
    base::Vec2 low{std::numeric_limits<float>::max()};
    base::Vec2 high{std::numeric_limits<float>::lowest()};
    // Two opposite corners are not enough for a turned rectangle. A 10 by 10 square turned by 45
    // degrees about its centre has its min and max corners straight above each other, which gives
    // a width of 0; the other two corners give the true 14.14.
    for (const base::Vec2& corner : {local.min(), local.max(), base::Vec2(local.min().x, local.max().y),
                                     base::Vec2(local.max().x, local.min().y)}) {
        // The fourth component is 1 so that the matrix moves the corner as well as turning and
        // scaling it.
        const base::Vec2 pixel(object.localToWorld() * base::Vec4(corner, 0, 1));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return base::Rect::FromMinMax(low, high);
}

/// A new profile, whose dashboard tutorial has not run.
class OnboardingTest : public RewardsUiTest {
protected:
    OnboardingTest() : RewardsUiTest(false) {}
};

TEST_F(OnboardingTest, TheTutorialStartsFiveSecondsAfterTheFirstBalanceAndRunsOnceToItsLastStep) {
    SignInAs(UserJson(0));
    RunFor(6);
    EXPECT_FALSE(OverlayOpen()) << "no balance, no tutorial";

    // The first record with a balance starts the five seconds. After 4.5 the overlay is still
    // closed, and one second more takes it past the limit.
    Serve(UserJson(20));
    RunFor(4.5);
    EXPECT_FALSE(OverlayOpen());
    RunFor(1);
    ASSERT_TRUE(OverlayOpen());
    EXPECT_TRUE(onBoardingManager::isOnboarding);
    EXPECT_EQ(device::Preferences::GetInt("TavraSDK.onboarding.doneMandatory"), 1) << "set at the start";
    EXPECT_TRUE(UiDriver::Shows("Tap here to see your rewards"));
    EXPECT_FALSE(UiDriver::CanTap("Menu/Panel/Play")) << "the overlay holds presses";
    ASSERT_TRUE(UiDriver::CanTap(ENTRY)) << "the lifted entry takes them";

    // A target with a canvas of its own gets its sorting order back.
    const auto ownCanvas = Object(std::string(TABS) + "Earn")->AddComponent<engine::Canvas>();
    // The entry had no canvas, so the step adds one and removes it afterwards. This tab has its
    // own, with order 3, which the step must raise and then put back without removing the canvas.
    // It is added before the tab's step begins.
    ownCanvas->sortingOrder = 3;

    ui.Tap(ENTRY);
    RunFor(0.5);
    EXPECT_TRUE(TavraUIDashboard::instance->isOpen());
    EXPECT_FALSE(Object(ENTRY)->GetComponent<engine::Canvas>()) << "the added canvas goes";
    EXPECT_FALSE(Object(ENTRY)->GetComponent<engine::CanvasRaycaster>());
    EXPECT_TRUE(UiDriver::Shows("These are your KRIL gems"));
    // The step about the gems ends by time and needs no press. The steps after it each wait for
    // their own tab.
    RunFor(4);
    ASSERT_TRUE(UiDriver::Shows("Tap QUESTS"));
    EXPECT_FALSE(UiDriver::Shows("These are your KRIL gems")) << "one text box at a time";
    EXPECT_FALSE(UiDriver::CanTap(std::string(TABS) + "Shop")) << "only the step's button";

    ui.Tap(std::string(TABS) + "Quests");
    RunFor(0.5);
    ASSERT_TRUE(UiDriver::Shows("Tap EARN"));
    EXPECT_EQ(ownCanvas->sortingOrder, OnboardingStep::LIFTED_ORDER);
    ui.Tap(std::string(TABS) + "Earn");
    RunFor(0.5);
    EXPECT_EQ(ownCanvas->sortingOrder, 3);
    EXPECT_TRUE(ownCanvas);
    ASSERT_TRUE(UiDriver::Shows("Spend your KRIL"));
    ui.Tap(std::string(TABS) + "Shop");
    RunFor(0.5);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_FALSE(onBoardingManager::isOnboarding) << "the last step finishes the tutorial";
    EXPECT_TRUE(UiDriver::Shows("PRIZE SHOP")) << "the press went on to its tab";

    Serve(UserJson(40));
    RunFor(6);
    EXPECT_FALSE(OverlayOpen()) << "once per installation";
}

TEST_F(OnboardingTest, TheTutorialWaitsForAClosedMessageBoxAndStartsInsideAnOpenDashboard) {
    SignInAs(UserJson(0, "GUEST"));
    // The rise from 0 to 20 would start the tutorial for a full user, so the closed overlay is due
    // to the role.
    Serve(UserJson(20, "GUEST"));
    RunFor(6);
    EXPECT_FALSE(OverlayOpen()) << "a guest has no tutorial";

    Serve(UserJson(25));
    TavraUIMessage::ShowMessage(TavraUIMessage::PresetMessageTypes::SUCCESS, std::make_shared<PrizeConfirmedString>());
    RunFor(6);
    EXPECT_FALSE(OverlayOpen()) << "not over a message";
    // A start that was put off leaves the mark at 0. Were it set here, the tutorial could not come
    // after the box is closed.
    EXPECT_EQ(device::Preferences::GetInt("TavraSDK.onboarding.doneMandatory"), 0);

    TavraUIMessage::Close();
    // With the dashboard already open there is no entry left to tap, so the tutorial begins at the
    // first step inside it.
    ui.Tap(ENTRY);
    Serve(UserJson(30));
    RunFor(5.5);
    ASSERT_TRUE(OverlayOpen());
    EXPECT_TRUE(UiDriver::Shows("These are your KRIL gems")) << "the dashboard's own first step";
}

TEST_F(OnboardingTest, TheStepOnTheEntryWaitsWhileTheEntryIsHidden) {
    const auto hud = Object("Menu/Panel/Rewards/Panel");
    hud->SetActive(false);
    SignInAs(UserJson(20));
    // Eleven seconds hold the first five-second wait and time for another try, so the overlay is
    // shown to stay closed on repeated attempts.
    RunFor(11);
    EXPECT_FALSE(OverlayOpen()) << "no press could end it";
    EXPECT_FALSE(onBoardingManager::isOnboarding);
    hud->SetActive(true);
    RunFor(5.1);
    EXPECT_TRUE(OverlayOpen());
    EXPECT_TRUE(UiDriver::Shows("Tap here to see your rewards"));
}

TEST_F(OnboardingTest, TheStepOnTheEntryWaitsForTheFirstLaunchDialogOverItAndATapOnItsTextWorksTheEntry) {
    Get<ScreenFTUE>("FirstLaunch")->Show();
    SignInAs(UserJson(20));
    RunFor(11);
    EXPECT_FALSE(OverlayOpen()) << "the lifted entry would stand on HOW TO PLAY";
    EXPECT_FALSE(onBoardingManager::isOnboarding);
    ui.Tap("\"LET'S GO!\"");
    // Closing the dialog does not open the overlay by itself; the waiting step looks again after
    // its retry time.
    RunFor(OnboardingStep::RETRY_SECONDS + 0.1);
    ASSERT_TRUE(OverlayOpen());
    EXPECT_TRUE(UiDriver::CanTap(ENTRY));

    // The instruction does what it says.
    ui.Tap("\"Tap here to see your rewards\"");
    RunFor(0.5);
    EXPECT_TRUE(TavraUIDashboard::instance->isOpen());
    EXPECT_TRUE(UiDriver::Shows("These are your KRIL gems"));
    // On the entry's step a tap on the text pressed the entry. This step ends by time, so the same
    // tap changes nothing and the text is still there half a second later.
    ui.Tap("\"These are your KRIL gems\"");
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("These are your KRIL gems")) << "a timed step has no button to work";
}

TEST_F(OnboardingTest, TheFirstEarnHintShowsOnceWhenTheBalanceFirstRises) {
    const auto hint = Object("Menu/Panel/Rewards/Panel/Hint");
    SignInAs(UserJson(10, "GUEST"));
    EXPECT_FALSE(hint->activeSelf()) << "the first record only sets the baseline";
    // A second record with the same 10 is no rise. The step from 10 to 25 below is the first one,
    // and it brings the hint.
    Serve(UserJson(10, "GUEST"));
    EXPECT_FALSE(hint->activeSelf());
    Serve(UserJson(25, "GUEST"));
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(device::Preferences::GetInt("TavraSDK.onboardingShown.first-earn"), 1);
    RunFor(5.1);
    EXPECT_FALSE(hint->activeSelf());
    Serve(UserJson(40, "GUEST"));
    EXPECT_FALSE(hint->activeSelf()) << "once";
}

TEST_F(OnboardingTest, TheFirstEarnHintWaitsForTheScreenOverTheMenuAndATapOnItOpensTheDashboard) {
    const auto hint = Object("Menu/Panel/Rewards/Panel/Hint");
    SignInAs(UserJson(10, "GUEST"));
    TavraUIDashboard::instance->Show(true);
    Serve(UserJson(25, "GUEST"));
    RunFor(6);
    EXPECT_FALSE(hint->activeSelf()) << "the dashboard covers the entry";
    // The mark stays at 0 while the dashboard covers the entry, so the earned hint is kept for
    // later. It is written when the hint is really shown.
    EXPECT_EQ(device::Preferences::GetInt("TavraSDK.onboardingShown.first-earn"), 0);
    ui.Tap("RewardsDashboard/Panel/Box/Close");
    RunFor(0.5);
    ASSERT_TRUE(hint->activeSelf()) << "its turn";
    EXPECT_EQ(device::Preferences::GetInt("TavraSDK.onboardingShown.first-earn"), 1);
    ui.Tap("Menu/Panel/Rewards/Panel/Hint");
    RunFor(0.5);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(TavraUIDashboard::instance->isOpen()) << "as the entry opens it";
}

TEST_F(OnboardingTest, TheFirstEarnHintStaysOnTheScreenAndPointsAtTheEntryClearOfTheOtherButtons) {
    const auto hint = Object("Menu/Panel/Rewards/Panel/Hint");
    SignInAs(UserJson(10, "GUEST"));
    Serve(UserJson(10, "GUEST"));
    Serve(UserJson(25, "GUEST"));
    ASSERT_TRUE(hint->activeSelf());
    // Three upright shapes, 9:16, 9:20 and 3:4, and one wide 16:9, because the layout places the
    // hint differently as the proportions change.
    for (const base::Vec2i& size :
         {base::Vec2i(540, 960), base::Vec2i(540, 1200), base::Vec2i(768, 1024), base::Vec2i(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        engine::Screen::Resize(size);
        Step(2);
        const base::Rect box = PixelsOf(*hint);
        // Screen y grows upwards, so the tail's lower edge is compared with the entry's upper
        // edge. The allowed gap is 2 percent of the height, about 19 pixels at 960.
        const base::Rect tail = PixelsOf(*hint->Find("Tail"));
        const base::Rect entry = PixelsOf(*Object(ENTRY));
        const base::Rect screen{{}, base::Vec2(size)};
        // The common part equals the box exactly when no side of it sticks out of the screen.
        EXPECT_EQ(box.Intersection(screen), box) << "on the screen";
        // The tail's tip reaches down to the entry, within its width.
        EXPECT_NEAR(tail.min().y, entry.max().y, 0.02f * size.y);
        EXPECT_GT(tail.center().x, entry.min().x);
        EXPECT_LT(tail.center().x, entry.max().x);
        for (const auto& button : engine::UiDriver::LiveButtons()) {
            // The hint is a button itself and would overlap with its own rectangle, and the entry
            // is what it points at, so both are left out.
            if (&button->object() == Object(ENTRY).get() || &button->object() == hint.get()) continue;
            const base::Rect overlap = box.Intersection(PixelsOf(button->object()));
            EXPECT_TRUE(overlap.isEmpty()) << "covers " << button->object().path();
        }
    }
}

}  // namespace
}  // namespace TavraSDK::UI::test
