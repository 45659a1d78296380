/*
 * Checks the RANK page: the global board, the boards of live events, the buttons that switch
 * between them and the countdown in the heading. The fixture serves two events of this game and
 * one of another, signs in and waits until both the rows and the event buttons are there. Tests
 * then press a button, or call the page's own handlers for states that the served data does not
 * give, and read the labels back. Event times are made relative to the present, so the expected
 * countdowns do not depend on the day of the run.
 */
#include "base/date_time.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "rewards_ui/leaderboard/rank_section.h"
#include "rewards_ui/rewards_ui_test.h"

namespace TavraSDK::UI::test {
namespace {

using engine::UiDriver;

constexpr std::string_view ENTRY = "Menu/Panel/Rewards/Panel/Profile";
constexpr std::string_view USER = R"({"id":"u1","balance":50,"name":"Ann","role":"USER"})";

/// Two live events of this game, whose boards come from the same path, and one of another game.
std::string Events(const std::string& start, const std::string& end) {
    // Doubled braces are how fmt writes a single one, while {0} and {1} take the dates. The second
    // event has an empty end date, which gives it a board without a countdown. The third belongs
    // to another game and must not get a button.
    return fmt::format(R"([
        {{"gameId":"yumora","name":"Weekly Feast","startDate":"{0}","endDate":"{1}","communityId":"feast",
          "isLive":true,"type":"score","scoreType":"Points"}},
        {{"gameId":"yumora","name":"Autumn Cup","startDate":"{0}","endDate":"","communityId":"cup",
          "isLive":true,"type":"score","scoreType":"Points"}},
        {{"gameId":"other","name":"Elsewhere","startDate":"{0}","endDate":"{1}","isLive":true}}])",
                       start, end);
}

class LeaderboardPageTest : public RewardsUiTest {
protected:
    /// Opens the RANK page of a signed-in player, with an event that started `startedHoursAgo` and ends
    /// `endsInHours` from now.
    void OpenRank(double startedHoursAgo, double endsInHours, std::string start = "", std::string end = "") {
        // Both dates come from one reading of the clock, so the distance between them is exact. A
        // negative startedHoursAgo puts the start in the future.
        const base::DateTime now = base::DateTime::UtcNow();
        if (start.empty())
            start = (now - base::TimeSpan::FromHours(startedHoursAgo)).Format("yyyy-MM-dd'T'HH:mm:ss'Z'");
        if (end.empty()) end = (now + base::TimeSpan::FromHours(endsInHours)).Format("yyyy-MM-dd'T'HH:mm:ss'Z'");
        server.On("/api/v1/leaderboards", {.body = Events(start, end)});
        server.On("/api/v1/leaderboards/leaderboard",
                  {.body = R"([{"name":"Mochi","total":4200},{"name":"","total":300},
                               {"name":"<color=#ff0000>Red</color>","total":12}])"});
        SignInAs(std::string(USER));
        ui.Tap(ENTRY);
        RunFor(0.5);
        ui.Tap("\"RANK\"");
        // Rows and buttons come from two separate requests, so the wait asks for one text of each
        // before a test may count on them.
        ASSERT_TRUE(Await([] { return UiDriver::Shows("Mochi") && UiDriver::Shows("Autumn Cup"); }));
    }

    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const auto& row : Object("Pages/Rank/Table/Content")->children()) {
            names.push_back(row->GetComponent<TavraUILeaderboardEntry>()->usernameTXT->text);
        }
        return names;
    }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const auto& button : Object("Pages/Rank/Communities/Content")->children()) {
            names.push_back(button->GetComponent<UICommunity>()->Key());
        }
        return names;
    }

    static std::string Countdown() { return Get<engine::Label>("Pages/Rank/Heading/EndsIn/Text")->text; }
};

TEST_F(LeaderboardPageTest, ShowsTheGlobalBoardThenAnEventsBoardWithItsCountdown) {
    // The event has begun, so the countdown runs to its end: 24 * 3 + 4.5 = 76.5 hours, or 3 days,
    // 4 hours and 30 minutes. The time spent opening the page may already have brought the minutes
    // down to 29, and the pattern below accepts both.
    OpenRank(2, 24 * 3 + 4.5);
    EXPECT_THAT(RowNames(), testing::ElementsAre("Mochi", "Unnamed User", "<color=#ff0000>Red</color>"));
    const auto red = Object("Pages/Rank/Table/Content")->children()[2]->GetComponent<TavraUILeaderboardEntry>();
    EXPECT_FALSE(red->usernameTXT->richText) << "another player's name is shown as typed";
    EXPECT_EQ(red->posTXT->text, "3");
    EXPECT_TRUE(red->satIcon->activeSelf());
    EXPECT_TRUE(UiDriver::Shows("Total KRIL"));
    EXPECT_FALSE(Object("Pages/Rank/Heading/EndsIn")->activeSelf());
    EXPECT_THAT(Buttons(), testing::ElementsAre("Global", "Weekly Feast", "Autumn Cup")) << "in the order of arrival";
    for (const auto& button : Object("Pages/Rank/Communities/Content")->children()) {
        const auto community = button->GetComponent<UICommunity>();
        EXPECT_EQ(community->textSelected->activeSelf(), community->Key() == "Global")
            << community->Key() << ": the board shown first alone looks selected";
    }
    EXPECT_FALSE(Object("Pages/Rank/Table/Empty")->activeSelf());

    ui.Tap("\"Weekly Feast\"");
    RunFor(0.2);
    EXPECT_TRUE(UiDriver::Shows("Total Points"));
    EXPECT_TRUE(Object("Pages/Rank/Heading/EndsIn")->activeSelf());
    EXPECT_THAT(Countdown(), testing::MatchesRegex("Ends in: 03d 04h (29|30)m"));
    const auto first = Object("Pages/Rank/Table/Content")->children()[0]->GetComponent<TavraUILeaderboardEntry>();
    EXPECT_TRUE(first->scoreIcon->activeSelf());
    for (const auto& button : Object("Pages/Rank/Communities/Content")->children()) {
        const auto community = button->GetComponent<UICommunity>();
        EXPECT_EQ(community->textSelected->activeSelf(), community->Key() == "Weekly Feast") << community->Key();
        EXPECT_EQ(community->image->sprite,
                  community->Key() == "Weekly Feast" ? community->buttonActive : community->buttonInactive);
    }

    // A countdown that doubled its runs each second would never get through these.
    RunFor(20);
    EXPECT_THAT(Countdown(), testing::StartsWith("Ends in: 03d 04h"));

    ui.Tap("\"Autumn Cup\"");
    RunFor(0.2);
    EXPECT_FALSE(Object("Pages/Rank/Heading/EndsIn")->activeSelf()) << "no end date, no countdown";
    // Compares the notice with the rows instead of expecting one fixed state, so the check holds
    // with a filled table as well as an empty one.
    EXPECT_EQ(Object("Pages/Rank/Table/Empty")->activeSelf(), RowNames().empty()) << "a board without rows says so";
}

TEST_F(LeaderboardPageTest, CountsDownToTheStartAndSaysWhenTheEventEnded) {
    // The start lies 26 hours, 3 minutes and 20 seconds ahead. The spare 20 seconds keep the label
    // at 03m while the page is being opened; without them it could already read 02m.
    OpenRank(-(24 + 2 + 3 / 60.0 + 20 / 3600.0), 24 * 7);
    ui.Tap("\"Weekly Feast\"");
    RunFor(0.2);
    EXPECT_EQ(Countdown(), "Starts in: 01d 02h 03m");

    const auto page = Get<TavraUIRankSection>("Pages/Rank");
    const base::DateTime now = base::DateTime::UtcNow();
    const std::string past = (now - base::TimeSpan::FromHours(5)).Format("yyyy-MM-dd'T'HH:mm:ss'Z'");
    const std::string ended = (now - base::TimeSpan::FromHours(1)).Format("yyyy-MM-dd'T'HH:mm:ss'Z'");
    // The order of the cases matters. The second leaves "error" on the label, and the third, whose
    // start cannot be read, expects to find that same text untouched.
    for (const auto& [start, end, expected] : {std::tuple{past, ended, "Ended"},
                                               {past, std::string("soon"), "error"},
                                               {std::string("someday"), ended, "error"}}) {
        page->CalculateTimeRemaining(start, end);
        // One and a half seconds let a countdown that ticks each second run at least once before
        // the label is read.
        RunFor(1.5);
        EXPECT_EQ(Countdown(), expected) << start << " to " << end << ": an unreadable start changes nothing";
    }
}

TEST_F(LeaderboardPageTest, LoadsAtMostOnceIn70SecondsAndABoardWithoutPlayersKeepsTheLabel) {
    OpenRank(2, 10);
    ui.Tap("\"Weekly Feast\"");
    RunFor(0.2);
    // The count is taken after the page has loaded. Leaving for ME and coming back takes 1.5
    // seconds, far less than the limit, so it must not grow.
    const auto sent = server.Requests("/api/v1/leaderboards").size();
    ui.Tap("\"ME\"");
    RunFor(0.5);
    ui.Tap("\"RANK\"");
    RunFor(1);
    EXPECT_EQ(server.Requests("/api/v1/leaderboards").size(), sent);
    EXPECT_TRUE(UiDriver::Shows("Total Points")) << "the table as it was";

    // A board without players, as the client delivers it.
    const auto page = Get<TavraUIRankSection>("Pages/Rank");
    TavraUIRankSection::Communities events = page->cachedCommunities;
    events.Set("Empty Cup", {});
    // The handler adds buttons to those in the row and does not clear them first. Its second call
    // therefore repeats both events, while Global is not added again.
    page->OnGotAllCommunities(events);
    RunFor(0.2);
    EXPECT_THAT(Buttons(),
                testing::ElementsAre("Global", "Weekly Feast", "Autumn Cup", "Weekly Feast", "Autumn Cup", "Empty Cup"))
        << "added to those there, in the dictionary's order";
    // Past the row's edge: as its press would.
    UICommunity::onClicked.Raise("Empty Cup");
    RunFor(0.2);
    // The rows are cleared for the empty board, but the heading has no player to take a score type
    // from and keeps the last one.
    EXPECT_TRUE(UiDriver::Shows("Total Points")) << "an event without players keeps the label";
    EXPECT_TRUE(RowNames().empty());
}

}  // namespace
}  // namespace TavraSDK::UI::test
