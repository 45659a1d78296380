/*
 * Tests two features of the EARN page: the piggy bank, which a player taps until it breaks and
 * pays out, and the daily streak, whose days are claimed one after another. Both follow the same
 * course: the server's answers are set, the player signs in, taps lead to a claim request, and the
 * cards, requests and notifications that result are checked. Many steps hang on rate limits, so
 * tests let simulated time pass before they expect another fetch or claim. Answers are often
 * exchanged between opening a screen and claiming, to play the server's state before and after the
 * claim.
 */
#include "device/journal.h"
#include "engine/render/rig_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "gameplay/economy/currency.h"
#include "rewards/settings/in_game_currency_settings.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/piggy/piggy_bank.h"
#include "rewards_ui/piggy/piggy_bank_breaker.h"
#include "rewards_ui/rewards_ui_test.h"
#include "rewards_ui/streak/daily_streak.h"

namespace TavraSDK::UI::test {
namespace {

using engine::UiDriver;

constexpr std::string_view PIG = "RewardsPiggyBank/Panel/Box/Pig";
constexpr std::string_view CLAIM = "/api/v1/piggyBanks/yumora";
constexpr std::string_view EARN = "RewardsDashboard/Panel/Box/Pages/Earn/View/Content";

std::string UserJson(std::string_view role = "USER") {
    return fmt::format(R"({{"id":"u1","balance":70,"email":"ann@example.com","name":"Ann","role":"{}"}})", role);
}

// The play time left is in minutes and the wait before the next break in hours, as the widget's
// texts show.
std::string BankJson(bool canClaim, double playTimeLeft, double canClaimAfter) {
    return base::Json{{"krils", 40},
                      {"items", base::Json::array()},
                      {"canClaim", canClaim},
                      {"playTimeLeft", playTimeLeft},
                      {"canClaimAfter", canClaimAfter}}
        .dump();
}

// Three kinds of prize besides the krils, which makes four cards. The currency item has both an
// amount and a percentage, and the percentage decides: 100 percent of 250 held coins pays 250, not
// 100.
const std::string REWARD = R"({"krils":40,"items":[
    {"type":"inGameCurrency","attributes":{"amount":100,"percentage":100}},
    {"type":"avatar","attributes":{"avatar":{"id":"a2","name":"Bun","imageUrl":""}}},
    {"type":"giftCard","attributes":{"giftCard":{"id":"p1","imageUrl":""},"percentage":10}}]})";

class PiggyBankTest : public RewardsUiTest {
protected:
    // The answers are set before signing in, so the first fetches already find a bank that can be
    // broken. The play time of 0 makes the widget fall back to 60 minutes.
    PiggyBankTest() {
        server.On("/api/v1/settings/public", {.body = R"({"minTotalPlayTime":0})"});
        server.On("/api/v1/piggyBanks", {.body = BankJson(true, 0, 0)});
        SignInAs(UserJson());
        breaker = Get<PiggyBankBreaker>("Piggy/PiggyStage/Piggy");
    }

    /// Opens the screen, by the dashboard's button or straight away, and starts.
    void Start(bool fromDashboard = false) {
        // The way through the dashboard also proves that the widget offers the break, which needs
        // a fetched bank that can be claimed. The direct way skips the widget and its state.
        if (fromDashboard) {
            ui.Tap("Menu/Panel/Rewards/Panel/Profile");
            ui.Tap("\"EARN\"");
            ASSERT_TRUE(Await([] { return UiDriver::CanTap("\"BREAK IT!\""); }));
            ui.Tap("\"BREAK IT!\"");
        } else {
            TavraUIPiggyBank::instance->Show(true);
        }
        RunFor(0.3);
        ui.Tap("\"START\"");
        RunFor(0.1);
    }
    void TapPig(int times) {
        for (int i = 0; i < times; ++i) ui.Tap(PIG);
    }
    // Counts requests on the claim path whatever their answer, so a refused claim is included.
    size_t Claims() const { return server.Requests(std::string(CLAIM)).size(); }
    std::vector<std::string> CardTexts() const {
        std::vector<std::string> texts;
        for (const auto& card : TavraUIPiggyBank::instance->rewardItems) {
            texts.push_back(card->rewardTitle->text + ": " + card->rewardDescription->text);
        }
        return texts;
    }

    base::Ref<PiggyBankBreaker> breaker;
};

TEST_F(PiggyBankTest, TheTapsCrackTheModelAndLightItsRaysInSteps) {
    ASSERT_EQ(breaker->numTapsRequiredToBreak, 20);
    // Eight rays have the indexes 0 to 7. At 95 and at 100 percent the index is 7 both times, so
    // the end of the scale stays inside the list.
    ASSERT_EQ(breaker->rays.size(), 8U);
    // p before each tap, and the ray that it lights.
    for (const auto& [taps, percent, ray] : {std::tuple{0, 0, 1}, {1, 5, 1}, {10, 50, 5}, {19, 95, 7}, {20, 100, 7}}) {
        breaker->currentTaps = taps;
        EXPECT_EQ(breaker->TapPercentage(), percent) << taps;
        EXPECT_EQ(breaker->RayIndex(percent), ray) << taps;
    }
    // With 8 taps the odd counts fall on exact halves: 12.5 becomes 12, 37.5 becomes 38, 62.5
    // becomes 62 and 87.5 becomes 88. Plain rounding up would give 13 and 63.
    breaker->numTapsRequiredToBreak = 8;
    for (const auto& [taps, percent] : {std::pair{1, 12}, {3, 38}, {5, 62}, {7, 88}}) {
        breaker->currentTaps = taps;
        EXPECT_EQ(breaker->TapPercentage(), percent) << "halves go to the even neighbour: " << taps;
    }
}

TEST_F(PiggyBankTest, AWinPastWhatAPlayerCanHoldShowsAsANumber) {
    PiggyBankReward reward;
    // Far beyond what an integer type holds. The amount is cut to twelve nines before it becomes
    // text, and the negative one below likewise.
    reward.krils = 1e308;
    TavraUIPiggyBank::instance->SetupRewards(reward);
    EXPECT_THAT(CardTexts(), testing::ElementsAre("KRIL: 999999999999 KRIL"));
    reward.krils = -1e308;
    TavraUIPiggyBank::instance->Show(true);
    TavraUIPiggyBank::instance->SetupRewards(reward);
    EXPECT_THAT(CardTexts(), testing::ElementsAre("KRIL: -999999999999 KRIL"));
}

TEST_F(PiggyBankTest, ABreakClaimsOnceOnTheTapAfterTheLastAndShowsEveryReward) {
    server.On(std::string(CLAIM), {.body = REWARD});
    server.On("/api/v1/Users/Me", {.body = UserJson()});
    const auto money = QAL::Currency::playerMoney();
    money->Set(250);
    int ready = 0;
    breaker->onReady.Add([&] { ++ready; });

    Start(true);
    EXPECT_TRUE(UiDriver::Shows("TAP TAP TAP!"));
    // The percentage is taken before a tap is counted. The 20th tap sees 19 of 20, which is 95,
    // and the 21st sees 20 of 20 and raises onReady.
    TapPig(20);
    EXPECT_EQ(ready, 0) << "20 taps reach 95 percent";
    EXPECT_TRUE(breaker->rays[7]->activeSelf());
    TapPig(2);
    EXPECT_EQ(ready, 1) << "the 21st raises it, the 22nd does not again";
    ASSERT_TRUE(Await([&] { return UiDriver::Shows("Your Rewards!"); }));
    EXPECT_EQ(Claims(), 1U);
    EXPECT_FALSE(breaker->Shadow->activeSelf());
    EXPECT_THAT(CardTexts(),
                testing::ElementsAre("KRIL: 40 KRIL", "Coins: 250 Coins", "avatar: You won the Bun avatar!",
                                     "gift card discount: gift card 10% discount"));
    // 250 coins held plus the prize of 250. The balance is read again after the screen closes, to
    // show that leaving does not pay a second time.
    EXPECT_EQ(money->amount(), 500) << "the in-game prize pays what the player holds, once";

    RunFor(1);
    // Four cards need three presses to reach the last. The label changes to "Finish!" on arriving
    // there, so the expected texts are those after each press.
    for (const char* expected : {"Next Reward", "Next Reward", "Finish!"}) {
        ui.Tap("RewardsPiggyBank/Panel/Box/Next");
        RunFor(0.6);
        EXPECT_EQ(Get<engine::Label>("RewardsPiggyBank/Panel/Box/Next/Text")->text, expected);
    }
    // The content starts at x = 40 and moves left by 1193.3 for each card: 40 - 3 * 1193.3 =
    // -3539.9.
    EXPECT_NEAR(TavraUIPiggyBank::instance->rewardContent->anchoredPosition().x, 40 - 3 * 1193.3, 0.01);
    ui.Tap("RewardsPiggyBank/Panel/Box/Next");
    RunFor(1);
    EXPECT_FALSE(TavraUIPiggyBank::instance->isOpen());
    EXPECT_EQ(money->amount(), 500);

    // The same breaker breaks again, from the first card's place, once the claim's rate limit allows.
    RunFor(ClaimPiggyBank().GetRateLimit());
    Start();
    // The state of the first break has to be gone before the second: old cards, the scrolled
    // position, the tap count and the hidden shadow. Otherwise the 21 taps below would not end in
    // one new claim.
    EXPECT_TRUE(TavraUIPiggyBank::instance->rewardItems.empty());
    EXPECT_EQ(TavraUIPiggyBank::instance->rewardContent->anchoredPosition().x, 40);
    EXPECT_EQ(breaker->currentTaps, 0);
    EXPECT_TRUE(breaker->Shadow->activeSelf());
    TapPig(21);
    ASSERT_TRUE(Await([&] { return UiDriver::Shows("Your Rewards!"); }));
    EXPECT_EQ(Claims(), 2U);
    EXPECT_EQ(ready, 2);
}

TEST_F(PiggyBankTest, AFailedClaimSaysWhyAndLetsThePlayerBreakAgain) {
    server.On(std::string(CLAIM), {.status = 400, .body = R"({"message":"The bank is not full"})"});
    Start(true);
    TapPig(21);
    ASSERT_TRUE(Await([] { return UiDriver::Shows("An error occured!"); }));
    // A refused claim closes the screen and resets the breaker, so that the next opening starts
    // from zero taps with its rays dark.
    EXPECT_FALSE(TavraUIPiggyBank::instance->isOpen());
    EXPECT_FALSE(breaker->canBreak);
    EXPECT_EQ(breaker->currentTaps, 0);
    for (const auto& ray : breaker->rays) EXPECT_FALSE(ray->activeSelf());
    ui.Tap("\"OK\"");
    RunFor(0.5);

    server.On(std::string(CLAIM), {.body = REWARD});
    // The refused claim counts towards the rate limit as well, so the second one has to wait as
    // long as after a success.
    RunFor(ClaimPiggyBank().GetRateLimit());
    ASSERT_TRUE(Await([] { return UiDriver::CanTap("\"BREAK IT!\""); })) << "the bank was fetched again";
    ui.Tap("\"BREAK IT!\"");
    RunFor(0.3);
    ui.Tap("\"START\"");
    TapPig(21);
    ASSERT_TRUE(Await([] { return UiDriver::Shows("Your Rewards!"); }));
    EXPECT_EQ(Claims(), 2U);
}

TEST_F(PiggyBankTest, TheReminderWaitsForTheBanksNextBreakEvenWhenTheFirstRefreshIsRefused) {
    // Fractions of an hour show that the wait is not rounded: 2.5 hours are 150 minutes and 0.75
    // hours are 45.
    for (const auto& [hours, minutes] : {std::pair{2.5, 150}, {0.75, 45}}) {
        server.On(std::string(CLAIM), {.body = R"({"krils":40,"items":[]})"});
        // The bank must be claimable again before each round, since the previous round left it
        // waiting and the dashboard would offer no break.
        server.On("/api/v1/piggyBanks", {.body = BankJson(true, 0, 0)});
        RunFor(31);
        Start(true);
        // Changed after the screen is open and before the taps. The claim is followed by a bank
        // that tells of the next break, from which the reminder takes its time.
        server.On("/api/v1/piggyBanks", {.body = BankJson(false, 60, hours)});
        const size_t before = device::Journal::Calls("notifications", "send").size();
        TapPig(21);
        // This reward has krils and no items, so its single card is the last one and the button
        // says "Finish!" at once.
        ASSERT_TRUE(Await([] { return UiDriver::Shows("Finish!"); }));
        RunFor(2);
        EXPECT_EQ(device::Journal::Calls("notifications", "send").size(), before) << "the bank was fetched just now";
        // The refresh made right after the claim comes too soon and is refused. Within these
        // thirty seconds a later one goes through, and the reminder is sent then, once.
        RunWithNetwork(30);
        const auto sent = device::Journal::Calls("notifications", "send");
        ASSERT_EQ(sent.size(), before + 1) << hours;
        EXPECT_EQ(sent.back()["title"], "Piggy bank reset");
        EXPECT_EQ(sent.back()["channel"], "Tavra_piggy");
        EXPECT_EQ(sent.back()["smallIcon"], "icon_1");
        const auto fires = base::DateTime::TryParse(sent.back()["fireTime"].get<std::string>());
        ASSERT_TRUE(fires);
        // The fire time is compared in minutes from now with one minute of tolerance, as the clock
        // has run on since it was worked out.
        EXPECT_NEAR((*fires - base::DateTime::Now()).totalHours() * 60, minutes, 1) << hours;
        // Closes the rewards and then the dashboard, because the next round starts from the entry
        // in the menu.
        ui.Tap("RewardsPiggyBank/Panel/Box/Next");
        RunFor(1);
        ui.Tap("RewardsDashboard/Panel/Box/Close");
        RunFor(1);
    }
}

TEST_F(PiggyBankTest, TheWidgetShowsWhatIsLeftToPlayOrToWaitAndInvitesAGuest) {
    const auto slider = Get<engine::Slider>(std::string(EARN) + "/PiggyBank/Progress");
    const auto text = Get<engine::Label>(std::string(EARN) + "/PiggyBank/Progress/Text");
    const auto fill = Get<engine::UiImage>(std::string(EARN) + "/PiggyBank/Picture/Full");
    ui.Tap("Menu/Panel/Rewards/Panel/Profile");
    ui.Tap("\"EARN\"");
    struct Case {
        std::string bank;
        float fraction;
        std::string text;
    };
    // The first bank has 15 of 60 minutes left, so 45 are played and the fraction is 45 / 60 =
    // 0.75. The second has no play time left and shows full, with the wait as its text.
    for (const Case& shown : {Case{BankJson(false, 15, 0), 0.75f, "Play for 15 more minutes to break"},
                              Case{BankJson(false, 0, 2.5), 1, "Come back in 2.50 hours to break again"}}) {
        server.On("/api/v1/piggyBanks", {.body = shown.bank});
        RunFor(31);
        API::UserDataManager::RefreshData<PiggyBankGet>(0);
        EXPECT_TRUE(Await([&] { return text->text == shown.text; }));
        // The bar moves to its value over FILL_SECONDS, so it is read after that time. Read as
        // soon as the text changes, it could still be on its way.
        RunFor(UIPiggyFill::FILL_SECONDS + 0.1);
        EXPECT_FLOAT_EQ(slider->value(), shown.fraction) << "60 minutes when the settings say 0";
        EXPECT_FLOAT_EQ(fill->fillAmount, shown.fraction);
        EXPECT_FLOAT_EQ(UIPiggyFill::lastValue(), shown.fraction);
        EXPECT_FALSE(UiDriver::Shows("BREAK IT!"));
    }

    Serve(UserJson("GUEST"));
    RunFor(0.5);
    EXPECT_FALSE(slider->object().activeSelf());
    ui.Tap("\"SIGN IN TO FILL IT\"");
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("Sign in to earn KRIL"));
}

// The daily streak.

class DailyStreakTest : public RewardsUiTest {
protected:
    // Days 3 to 5 with rewards of 30, 40 and 50. The time left is in hours: 0 makes day 3 open
    // now, and the later days wait for 24.
    static std::string Days(double firstTimeLeft) {
        base::Json list = base::Json::array();
        for (int day = 3; day <= 5; ++day) {
            list.push_back(
                {{"reward", day * 10}, {"timeLeft", day == 3 ? firstTimeLeft : 24}, {"day", day}, {"totalStreaks", 2}});
        }
        return list.dump();
    }
    static constexpr std::string_view HISTORY = R"([{"day":1,"reward":10},{"day":2,"reward":20}])";

    void Open(double firstTimeLeft, std::string_view role = "USER",
              const base::Json& history = base::Json::parse(HISTORY)) {
        server.On("/api/v1/dailyStreak", {.body = Days(firstTimeLeft)});
        server.On("/api/v1/dailyStreak/request", {.body = R"({"key":"k1"})"});
        server.On("/api/v1/dailyStreak/history", {.body = history.dump()});
        SignInAs(UserJson(role));
        ui.Tap("Menu/Panel/Rewards/Panel/Profile");
        ui.Tap("\"EARN\"");
        // The row holds the claimed days from the history and the three open ones, and it is
        // complete when both lists have arrived. With the usual history that is 2 + 3 = 5 cards.
        Await([&] { return Cards().size() == history.size() + 3; });
    }
    void TapClaim(const base::Ref<DailyRewardItem>& card) {
        RunFor(0.1);  // The row scrolls to the open day a frame after its cards are built.
        ui.TapAt(UiDriver::Locate(card->claimButton->object()));
    }
    std::vector<base::Ref<DailyRewardItem>> Cards() const {
        return Get<TavraUIDailyStreak>(std::string(EARN) + "/Streak")->items;
    }
    static bool Claimable(const base::Ref<DailyRewardItem>& card) { return card->availableOverlay->activeSelf(); }
    size_t Posts() const {
        size_t posts = 0;
        // Fetching and claiming share one path, so the method tells them apart. Each comparison
        // adds 0 or 1.
        for (const auto& request : server.Requests("/api/v1/dailyStreak")) posts += request.method == "POST";
        return posts;
    }
};

TEST_F(DailyStreakTest, ClaimedDaysComeFirstAndOnlyTheFirstOpenDayCanBeClaimed) {
    Open(0);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 5U);
    std::vector<std::string> days;
    for (const auto& card : cards) days.push_back(card->dayText[0]->text + " " + card->amountText[0]->text);
    EXPECT_THAT(days, testing::ElementsAre("Day 1 10", "Day 2 20", "Day 3 30", "Day 4 40", "Day 5 50"));
    EXPECT_TRUE(cards[0]->claimedOverlay->activeSelf());
    EXPECT_FALSE(cards[2]->claimedOverlay->activeSelf());
    EXPECT_THAT(std::vector<bool>({Claimable(cards[0]), Claimable(cards[1]), Claimable(cards[2]), Claimable(cards[3]),
                                   Claimable(cards[4])}),
                testing::ElementsAre(false, false, true, false, false));
}

TEST_F(DailyStreakTest, AWeekOfClaimedDaysScrollsTheRowToTheDayOpenNow) {
    base::Json week = base::Json::array();
    for (int day = 1; day <= 7; ++day) week.push_back({{"day", day}, {"reward", day * 10}});
    // Seven claimed days come before the three open ones, so index 7 is the first open day,
    // whatever number its label bears.
    Open(0, "USER", week);
    ASSERT_EQ(Cards().size(), 10U);
    for (const bool isRebuilt : {false, true}) {
        // A rebuild, as each record's arrival makes, builds the new cards while the old still stand in the row.
        if (isRebuilt) Get<TavraUIDailyStreak>(std::string(EARN) + "/Streak")->Refresh();
        RunFor(0.5);
        ASSERT_TRUE(Claimable(Cards()[7]));
        // Locate throws when the object cannot be reached on the screen, which makes the absence
        // of an exception the proof that the row has scrolled.
        EXPECT_NO_THROW(UiDriver::Locate(Cards()[7]->claimButton->object()))
            << "the claimable day is in sight" << (isRebuilt ? " after a rebuild" : "");
    }
}

TEST_F(DailyStreakTest, AWaitingDayCountsDownAndAsksForTheStreakAtZero) {
    Open(0.5);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 5U);
    EXPECT_FALSE(Claimable(cards[2])) << "it still has to wait";
    // Half an hour is 0:30:0; the minutes and seconds are written without leading zeros.
    EXPECT_EQ(cards[2]->timeText->text, "0:30:0");
    RunFor(2);
    EXPECT_EQ(cards[2]->timeText->text, "0:29:58");

    // The new answer has to be in place before the clock jumps, because reaching zero sends the
    // request by itself.
    server.On("/api/v1/dailyStreak", {.body = Days(0)});
    const size_t asked = server.Requests("/api/v1/dailyStreak").size();
    // The countdown follows the wall clock, so moving that clock takes it to zero without running
    // half an hour of frames.
    base::WallClock::Advance(base::TimeSpan::FromMinutes(30));
    ASSERT_TRUE(Await([&] { return !Cards().empty() && Claimable(Cards()[2]); }));
    EXPECT_EQ(server.Requests("/api/v1/dailyStreak").size(), asked + 1);
}

TEST_F(DailyStreakTest, TheGemShownIsTheHighestThresholdThatTheRewardReaches) {
    std::vector<DailyRewardItem::IconSetup> icons(4);
    // Each entry gets a sprite of its own, so that comparing pointers tells which one was picked.
    for (size_t i = 0; i < icons.size(); ++i) icons[i].icon = base::MakeShared<engine::Sprite>();
    icons[0].rewardRequiredToShow = 0;
    icons[1].rewardRequiredToShow = 50;
    icons[2].rewardRequiredToShow = 100;
    icons[3].rewardRequiredToShow = 50;
    // Entries 1 and 3 share the threshold 50, and the later one wins: 50 and 99 give index 3. At
    // 250 index 2 wins with its higher threshold of 100, although index 3 comes after it. A reward
    // of -1 reaches no threshold and gives no icon.
    for (const auto& [reward, index] : {std::pair{49.0, 0}, {50.0, 3}, {99.0, 3}, {250.0, 2}}) {
        EXPECT_EQ(DailyRewardItem::IconFor(icons, reward), icons[index].icon) << reward;
    }
    EXPECT_EQ(DailyRewardItem::IconFor(icons, -1), nullptr);
}

TEST_F(DailyStreakTest, AClaimIsSignedSentOnceAndRefreshesTheStreakAndTheBalance) {
    Open(0);
    // Signing in has just fetched the user. Without this wait the refresh that follows the claim
    // would meet the rate limit and the balance would not be asked for.
    RunFor(User().GetRateLimit());
    const size_t users = server.Requests("/api/v1/Users/Me").size();
    TapClaim(Cards()[2]);
    ASSERT_TRUE(Await([&] { return Posts() == 1 && server.Requests("/api/v1/Users/Me").size() > users; }));
    const auto posts = server.Requests("/api/v1/dailyStreak");
    const auto claim = std::ranges::find(posts, "POST", &::test::ReceivedRequest::method);
    // The signature is the key that the request path handed out, so the key has to be fetched
    // before the claim is sent.
    EXPECT_EQ(base::Json::parse(claim->body), (base::Json{{"gameId", "yumora"}, {"signature", "k1"}}));

    // The server still answers with day 3 open, so the rebuilt row offers it again and a second
    // tap is possible. The refusal then comes from the device and no second POST goes out.
    Await([this] { return Cards().size() == 5; });
    TapClaim(Cards()[2]);
    RunFor(2);
    EXPECT_EQ(Posts(), 1U) << "a second claim within a minute is refused on the device";
    EXPECT_TRUE(UiDriver::Shows("An error occured!"));
}

TEST_F(DailyStreakTest, AClaimLeavesEveryDayInItsPlaceUntilBothListsTellOfIt) {
    Open(0);
    // Takes the longer of the two limits, so that after the claim both lists may be asked for
    // again.
    RunFor(std::max(DailyStreakData().GetRateLimit(), DailyStreakHistoryGET().GetRateLimit()));
    // After the claim the open days no longer hold day 3, and the history that does is slow to come.
    base::Json days = base::Json::parse(Days(24));
    // Index 0 is day 3, the claimed one, which leaves days 4 and 5.
    days.erase(0);
    server.On("/api/v1/dailyStreak", {.body = days.dump()});
    server.On("/api/v1/dailyStreak/history", {.status = 500, .body = "{}"});
    const auto before = Cards();
    const base::Vec2 place = UiDriver::Locate(before[3]->object());
    TapClaim(before[2]);
    ASSERT_TRUE(Await([&] {
        const auto asked = server.Requests("/api/v1/dailyStreak");
        // One GET is from opening the page and the second is the refresh after the claim, so the
        // shortened list has been asked for by the time the wait ends.
        return Posts() == 1 && std::ranges::count(asked, "GET", &::test::ReceivedRequest::method) >= 2;
    }));
    RunFor(1);
    // Compares the card objects themselves and not their texts: a rebuild with equal contents
    // would fail here.
    EXPECT_EQ(Cards(), before) << "no card was rebuilt on half of the news";
    EXPECT_EQ(UiDriver::Locate(before[3]->object()), place) << "the row did not move";
    EXPECT_TRUE(before[2]->loadingOverlay->activeSelf());

    RunFor(TavraUIDailyStreak::CLAIM_WAIT_SECONDS);
    // When the wait runs out, the row is built from the history fetched earlier, days 1 and 2, and
    // the new open days 4 and 5: four cards, with day 3 in neither list.
    EXPECT_EQ(Cards().size(), 4U) << "without the history the row shows what it has";
}

TEST_F(DailyStreakTest, AFailedClaimGoesOutUnsignedAndLeavesTheCardUsable) {
    Open(0);
    // Both failures are set after opening, so the cards exist. The first denies the key, and the
    // claim still goes out with a null signature; the second makes that claim fail.
    server.On("/api/v1/dailyStreak/request", {.status = 500, .body = "{}"});
    server.On("/api/v1/dailyStreak", {.status = 500, .body = "{}"});
    const auto card = Cards()[2];
    TapClaim(card);
    // The overlay is up as soon as the tap is handled, before an answer can arrive. The failure
    // has to take it down again and leave the button usable.
    EXPECT_TRUE(card->loadingOverlay->activeSelf());
    ASSERT_TRUE(Await([] { return UiDriver::Shows("An error occured!"); }));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->claimButton->interactable);
    EXPECT_FALSE(card->loadingOverlay->activeSelf());
    const auto posts = server.Requests("/api/v1/dailyStreak");
    const auto claim = std::ranges::find(posts, "POST", &::test::ReceivedRequest::method);
    ASSERT_NE(claim, posts.end());
    EXPECT_TRUE(base::Json::parse(claim->body)["signature"].is_null());
}

TEST_F(DailyStreakTest, AGuestsClaimInvitesThemToSignInAndSendsNothing) {
    Open(0, "GUEST");
    TapClaim(Cards()[2]);
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("Sign in to earn KRIL"));
    // The guest is stopped before the first step of a claim: neither the key is asked for nor a
    // POST sent.
    EXPECT_TRUE(server.Requests("/api/v1/dailyStreak/request").empty());
    EXPECT_EQ(Posts(), 0U);
}

}  // namespace
}  // namespace TavraSDK::UI::test
