/*
 * Exercises the Discord screen and its mission rows against a test server. The server's list of
 * missions decides which panel shows: progress towards the goal, a reward code to fetch and copy,
 * a claimed reward or an error. The play-time counters and the stored time of the last reset are
 * static, so tests set them before they open the screen. Other tests cover the new-day check, the
 * return from the invite and a row on its own.
 */
#include "rewards_ui/discord/discord_screen.h"

#include "device/clipboard.h"
#include "device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "rewards/tavra_sdk.h"
#include "rewards_ui/rewards_ui_test.h"

namespace TavraSDK::UI::test {
namespace {

using engine::UiDriver;

constexpr std::string_view DISCORD_BUTTON = "Menu/Panel/Rewards/Panel/Discord";
constexpr std::string_view USER = R"({"id":"u1","balance":50,"name":"Ann","role":"USER"})";
constexpr std::string_view CODE = "DSC-7Q2M-K9XA";

// Builds one mission with a goal of 30 minutes. A reached goal shows as an entry for it in
// allUserMissions, and claimed is a flag on that entry, so it has no effect while reached is
// false. The doubled braces are how fmt writes a single one.
std::string Missions(bool reached, bool claimed) {
    const std::string status =
        reached ? fmt::format(R"([{{"id":"s1","eventId":"daily","claimed":{}}}])", claimed) : "[]";
    return fmt::format(R"({{"discordEvents":[{{"id":"daily","description":"Play for 30 minutes",
        "parameters":{{"playTime":30}},"categoryParameters":{{"flames":10}}}}],"allUserMissions":{}}})",
                       status);
}

class DiscordScreenTest : public RewardsUiTest {
protected:
    // Serves the day check before signing in, so the answer is there whenever the check first
    // runs.
    void SetUp() override {
        server.On("/api/v1/discord/shouldStartNewDay", {.body = R"({"lastReset":"2026-12-29T00:00:00Z"})"});
        SignInAs(std::string(USER));
    }

    void Open() {
        ui.Tap(DISCORD_BUTTON);
        // The loading panel goes away on success and on failure alike, so this also serves the
        // test with a broken list.
        ASSERT_TRUE(Await([] { return !ScreenDiscordSignIn::instance->loadingSetup->activeSelf(); }));
        RunFor(0.5);
    }

    static std::string CodeText() { return ScreenDiscordSignIn::instance->codeText->text; }
};

TEST_F(DiscordScreenTest, ANewServerDayZeroesTheDailyCountersOnce) {
    // Three stored values: none, the day before the server's, and the server's own. The first two
    // count as a new day and zero both counters; the third leaves 600 and 40 alone.
    for (const auto& [stored, zeroed] :
         {std::pair{"", true}, {"2026-12-28T00:00:00Z", true}, {"2026-12-29T00:00:00Z", false}}) {
        ScreenDiscordSignIn::setLastResetTimeString(stored);
        TavraSDK::setGameTimerDiscordDaily(600);
        TavraSDK::setGameTimerDiscordDailyTimer(40);
        // Leaves more than a second between one day check and the next; each round and the failing
        // check below do the same.
        RunFor(1.1);
        const auto done = ScreenDiscordSignIn::RefreshNewDay();
        ASSERT_TRUE(Await([&] { return done.isReady(); }));
        // The play-time loop goes on counting meanwhile.
        EXPECT_NEAR(TavraSDK::gameTimerDiscordDaily(), zeroed ? 0 : 600, 1) << stored;
        EXPECT_NEAR(TavraSDK::gameTimerDiscordDailyTimer(), zeroed ? 0 : 40, 1) << stored;
        // Holds in all three cases: afterwards the stored time is the server's, so a repeated
        // check finds no new day.
        EXPECT_EQ(ScreenDiscordSignIn::lastResetTimeString(), "2026-12-29T00:00:00Z");
    }
    server.On("/api/v1/discord/shouldStartNewDay", {.status = 500});
    // With nothing stored, a check that succeeded would zero the counter. That makes the unchanged
    // 600 below a sign of the failure and not of an equal day.
    ScreenDiscordSignIn::setLastResetTimeString("");
    TavraSDK::setGameTimerDiscordDaily(600);
    RunFor(1.1);
    const auto done = ScreenDiscordSignIn::RefreshNewDay();
    ASSERT_TRUE(Await([&] { return done.isReady(); }));
    EXPECT_TRUE(done.result()) << "always true";
    EXPECT_NEAR(TavraSDK::gameTimerDiscordDaily(), 600, 1) << "a failed check changes nothing";
}

TEST_F(DiscordScreenTest, InProgressShowsTheGoalTheProgressAndTheLockedCode) {
    ScreenDiscordSignIn::setLastResetTimeString("2026-12-29T00:00:00Z");
    // 900 s are 15 of the 30 minutes, hence the slider's 0.5.
    TavraSDK::setGameTimerDiscordDaily(900);
    server.On("/api/v1/discord/getUserMissions", {.body = Missions(false, false)});
    Open();
    const auto screen = ScreenDiscordSignIn::instance;
    EXPECT_FLOAT_EQ(screen->progressSlider->value(), 0.5f);
    EXPECT_EQ(screen->maxTimeText->text, "30");
    EXPECT_TRUE(UiDriver::Shows("30 Minutes"));
    EXPECT_TRUE(screen->codeLockedSetup->activeSelf());
    EXPECT_FALSE(screen->codeUnLockedSetup->activeSelf());
    // The code is not asked for in advance, only once the goal is reached.
    EXPECT_TRUE(server.Requests("/api/v1/discord/code").empty());

    ui.Tap("RewardsDiscord/Panel/Box/Close");
    RunFor(0.5);
    EXPECT_FALSE(screen->isOpen());
}

// The first request for the code fails, which gives the test time to press Copy while the text is
// still the placeholder.
TEST_F(DiscordScreenTest, AReachedGoalFetchesTheCodeRetryingAndCopiesItOnlyOnceItHasArrived) {
    server.On("/api/v1/discord/getUserMissions", {.body = Missions(true, false)});
    server.On("/api/v1/discord/code", {.status = 500, .body = R"({"message":"busy"})"});
    // A known text, so that an early copy of "loading..." would be noticed.
    device::Clipboard::setText("before");
    Open();
    EXPECT_TRUE(ScreenDiscordSignIn::instance->codeUnLockedSetup->activeSelf());
    EXPECT_EQ(CodeText(), "loading...");
    ui.Tap("Code/Unlocked/Copy");
    RunFor(0.2);
    EXPECT_EQ(device::Clipboard::text(), "before") << "nothing to copy yet";
    EXPECT_FALSE(UiDriver::Shows("COPIED"));

    // Once the first answer, the failure, is in.
    ASSERT_TRUE(Await([&] { return server.Requests("/api/v1/discord/code").size() == 1; }));
    // The condition is always false, so this simply lets a second pass, and its result is ignored
    // on purpose. The failure has to be taken in before the server's answer changes.
    Await([] { return false; }, 1);
    server.On("/api/v1/discord/code", {.body = fmt::format(R"({{"code":"{}"}})", CODE)});
    // 8 s leave room for the retry, which comes 6 s after the failure.
    ASSERT_TRUE(Await([] { return CodeText() != "loading..."; }, 8));
    EXPECT_EQ(CodeText(), CODE);
    EXPECT_EQ(server.Requests("/api/v1/discord/code").size(), 2) << "tried again 6 s later";
    const auto body = base::Json::parse(server.Requests("/api/v1/discord/code")[0].body);
    EXPECT_EQ(body["gameId"], "yumora");
    ui.Tap("Code/Unlocked/Copy");
    RunFor(0.2);
    EXPECT_EQ(device::Clipboard::text(), CODE);
    EXPECT_TRUE(UiDriver::Shows("COPIED"));
    EXPECT_EQ(log.Count(CODE), 0) << "the code is worth a prize";
}

// Opens the screen twice, first with a claimed reward, where the claimed panel takes the place of
// the code, then with an answer that cannot be parsed.
TEST_F(DiscordScreenTest, AClaimedCodeAndAFailedListEachShowTheirPanels) {
    server.On("/api/v1/discord/getUserMissions", {.body = Missions(true, true)});
    Open();
    EXPECT_TRUE(ScreenDiscordSignIn::instance->claimedSetup->activeSelf());
    EXPECT_FALSE(ScreenDiscordSignIn::instance->codeSetup->activeSelf());

    ui.Tap("RewardsDiscord/Panel/Box/Close");
    RunFor(4);
    server.On("/api/v1/discord/getUserMissions", {.body = "not json"});
    Open();
    EXPECT_TRUE(UiDriver::Shows("an error occured, please try again shortly"));
    EXPECT_TRUE(ScreenDiscordSignIn::instance->isOpen()) << "the close button is the way on";
}

// Leaving for the invite sets a flag, and coming back with the flag set opens the screen again,
// even though it was closed in between.
TEST_F(DiscordScreenTest, ComingBackFromTheInviteOpensTheScreenOnce) {
    server.On("/api/v1/discord/getUserMissions", {.body = Missions(false, false)});
    Open();
    ui.Tap("RewardsDiscord/Panel/Box/Join");
    EXPECT_TRUE(ScreenDiscordSignIn::wentToDiscord);
    ui.Tap("RewardsDiscord/Panel/Box/Close");
    RunFor(0.5);
    const auto screen = ScreenDiscordSignIn::instance;
    RunFor(3);
    // Counted before the return, so that only the loads it causes are compared.
    const auto loads = server.Requests("/api/v1/discord/getUserMissions").size();
    // Leaving and returning each come as two signals, focus and pause. Both could open the screen,
    // but the flag is used up on the way, so the list loads once and not twice.
    engine::Engine::current().SetFocused(false);
    engine::Engine::current().SetPaused(true);
    engine::Engine::current().SetFocused(true);
    engine::Engine::current().SetPaused(false);
    EXPECT_FALSE(ScreenDiscordSignIn::wentToDiscord);
    EXPECT_TRUE(screen->isOpen());
    ASSERT_TRUE(Await([&] { return !screen->loadingSetup->activeSelf(); }));
    EXPECT_EQ(server.Requests("/api/v1/discord/getUserMissions").size(), loads + 1) << "shown once, not twice";
}

TEST_F(DiscordScreenTest, AMissionRowShowsItsMissionAndWhetherTheServerLetsItBeClaimed) {
    // Builds a row by hand, with named children for its fields, so it can be tested without the
    // screen or the server.
    AddObjects(R"(
Row:
  Canvas: {}
  UIDiscordTaskItem:
    {description: Description, flameReward: [Flames], claimButton: Claim, canClaimSetup: Can, cannotClaimSetup: Cannot}
  children: {Description: {Label: {}}, Flames: {Label: {}}, Claim: {Button: {}}, Can: {}, Cannot: {}}
)");
    Step();
    const auto row = Get<UIDiscordTaskItem>("Row");
    int presses = 0;
    row->onClickClaim.Add([&] { ++presses; });
    // The row reads the server's flag alone: a claimed mission that may be claimed still shows its claim look.
    for (const auto& [canClaim, claimed] : {std::pair{false, false}, {true, false}, {true, true}, {false, true}}) {
        EventData mission;
        mission.description = "Play for 30 minutes";
        mission.categoryParameters.flames = 12.5;
        mission.canClaim = canClaim;
        mission.claimed = claimed;
        row->Refresh(mission);
        EXPECT_EQ(Object("Row/Can")->activeSelf(), canClaim) << canClaim << claimed;
        EXPECT_EQ(Object("Row/Cannot")->activeSelf(), !canClaim) << canClaim << claimed;
    }
    EXPECT_EQ(Get<engine::Label>("Row/Description")->text, "Play for 30 minutes");
    // The fraction is kept: 12.5 is not rounded to a whole number.
    EXPECT_EQ(Get<engine::Label>("Row/Flames")->text, "12.5");
    row->claimButton->onClick.Raise();
    // The row was refreshed four times before this click, so a single press also shows that a
    // refresh does not add the button's handler again.
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace TavraSDK::UI::test
