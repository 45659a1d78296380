/*
 * Runs the leaderboard API against the local test server and checks what its two static callbacks
 * hand out. A test sets an answer with On, starts a fetch, lets time pass with Pump and then reads
 * the results that the fixture collected in `global` and `boards`. The callbacks capture the
 * fixture itself, so the destructor has to clear them; otherwise they would point at a destroyed
 * object in the next test.
 */
#include "rewards/leaderboard/leaderboard_api.h"
#include "rewards/rewards_test.h"

namespace TavraSDK::API::Leaderboard {
namespace {

class LeaderboardTest : public test::RewardsTest {
protected:
    LeaderboardTest() {
        WriteAsset("TavraSDK/TavraSettings.yaml", "TavraSettings: {gameID: g1}");
        GoOnline();
        LeaderboardAPI::onGotGlobalCommunity = [this](const auto& players) { global.push_back(players); };
        LeaderboardAPI::onGotAllCommunities = [this](const auto& map) { boards.push_back(map); };
        On("leaderboards/leaderboard", {.body = R"([{"name":"Ann","total":12},{"name":"Bo","total":3.7}])"});
    }
    ~LeaderboardTest() override {
        LeaderboardAPI::onGotGlobalCommunity = nullptr;
        LeaderboardAPI::onGotAllCommunities = nullptr;
    }

    std::vector<std::vector<LeaderboardAPI::GlobalPlayer>> global;
    std::vector<LeaderboardAPI::Communities> boards;
};

TEST_F(LeaderboardTest, ALiveEventOfThisGameIsFetchedWithItsQuery) {
    On("leaderboards", {.body = R"([
        {"gameId":"g1","name":"Cup & Co","isLive":true,"type":"community","startDate":"2026-05-01T00:00:00+02:00",
         "endDate":"2026-05-08","communityId":"c1"},
        {"gameId":"g1","name":"Old","isLive":false},
        {"gameId":"other","name":"Theirs","isLive":true}])"});
    // Of the three events, just Cup & Co is both live and of game g1, so one event request follows
    // the global one.
    LeaderboardAPI::GetEventData();
    Pump(3);
    const auto sent = Received("leaderboards/leaderboard");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].target, "/api/v1/leaderboards/leaderboard?gameId=g1&type=kril");
    // The plus of the time zone goes out as %2B, because a bare plus in a query can be read as a
    // space.
    EXPECT_EQ(sent[1].target,
              "/api/v1/leaderboards/leaderboard?gameId=g1&type=community&from=2026-05-01T00:00:00%2B02:00"
              "&scoreType=&to=2026-05-08&communityId=c1");
    ASSERT_EQ(global.size(), 1);
    ASSERT_EQ(global[0].size(), 2);
    EXPECT_EQ(global[0][1].playerName, "Bo");
    // The answer's 3.7 becomes 3: the fraction is dropped, not rounded up to 4.
    EXPECT_EQ(global[0][1].krilAmount, 3);
    ASSERT_EQ(boards.size(), 1);
    ASSERT_EQ(boards[0].size(), 1);
    const auto& cup = boards[0].at("Cup & Co");
    EXPECT_EQ(cup.endDate, "2026-05-08");
    ASSERT_EQ(cup.players.size(), 2);
    EXPECT_EQ(cup.players[0].scoreType, "KRIL") << "an event without a score type";
    EXPECT_EQ(cup.players[0].scoreAmount, 12);

    LeaderboardAPI::GetEventData();
    Pump(1);
    EXPECT_EQ(Received("leaderboards").size(), 1) << "a second fetch within a minute is refused";
}

TEST_F(LeaderboardTest, EndedEventsGiveAnEmptyMapAndNoEventsNone) {
    On("leaderboards", {.body = R"([{"gameId":"g1","name":"Old","isLive":false}])"});
    LeaderboardAPI::GetEventData();
    Pump(2);
    ASSERT_EQ(boards.size(), 1);
    EXPECT_TRUE(boards[0].empty());

    boards.clear();
    // An empty event list raises no callback, whereas the ended event above raised one with an
    // empty map.
    LeaderboardAPI::GetLeaderboardData({});
    Pump(2);
    EXPECT_TRUE(boards.empty());
}

TEST_F(LeaderboardTest, RefusedBoardsStillCompleteTheMap) {
    // The same live board twice: the second is refused at once, inside the call.
    const LeaderboardAPI::Event live{.name = "A", .isLive = true, .type = "t"};
    LeaderboardAPI::GetLeaderboardData({live, live});
    Pump(2);
    // The refused request counts towards completion too, so the map still arrives. Both events are
    // named A, which leaves one entry.
    ASSERT_EQ(boards.size(), 1);
    EXPECT_EQ(boards[0].size(), 1);
}

}  // namespace
}  // namespace TavraSDK::API::Leaderboard
