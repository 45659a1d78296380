#include "base/text/strings.h"
#include "base/text/url.h"
#include "rewards/data/record_reading.h"
#include "rewards/data/records/quest_records.h"
#include "rewards/leaderboard/leaderboard_api.h"
#include "rewards/rewards_test.h"

namespace TavraSDK::API {
namespace {

/// Ids and values as a server may send them, each of which would go elsewhere if it were pasted into an address.
constexpr const char* OUTSIDE_IDS[] = {"a/b", "..", ".", "../../Users/Me", "a?b=1", "a#b", "%2F", "a&b=c"};

class OutsideIdsTest : public test::RewardsTest {
protected:
    OutsideIdsTest() {
        WriteAsset("TavraSDK/TavraSettings.yaml", "TavraSettings: {gameID: g1}");
        GoOnline();
    }
    ~OutsideIdsTest() override {
        Leaderboard::LeaderboardAPI::onGotGlobalCommunity = nullptr;
        Leaderboard::LeaderboardAPI::onGotAllCommunities = nullptr;
    }

    /// The one request that reached `path`, the id decoded, or none.
    std::optional<::test::ReceivedRequest> Only(const std::string& path) const {
        const auto received = Received(path);
        EXPECT_EQ(received.size(), 1u) << path;
        return received.size() == 1 ? std::optional(received[0]) : std::nullopt;
    }
};

TEST_F(OutsideIdsTest, AnIdStaysOneSegmentOfItsPath) {
    for (const std::string id : OUTSIDE_IDS) {
        On("userFractionalPrizes/completeTask/" + id, {.body = "{}"});
        On("userFractionalPrizes/claim/" + id, {.body = "{}"});
        UserTask task;
        task.id = id;
        task.CompleteTask();
        base::Json quest = base::Json::object();
        quest["fractionalPrizeId"] = id;
        base::Json prize = base::Json::object();
        prize["quests"] = base::Json::array({quest});
        ReadRecord<UserFractionalPrizeList>(prize)->ClaimFractionalPrize();
    }
    Pump(2 * std::size(OUTSIDE_IDS));
    for (const std::string id : OUTSIDE_IDS) {
        SCOPED_TRACE(id);
        for (const std::string path : {"userFractionalPrizes/completeTask/", "userFractionalPrizes/claim/"}) {
            const auto sent = Only(path + id);
            if (!sent) continue;
            const std::string segment = sent->target.substr(("/api/v1/" + path).size());
            EXPECT_TRUE(sent->target.starts_with("/api/v1/" + path)) << sent->target;
            EXPECT_EQ(segment.find_first_of("/?#"), std::string::npos) << sent->target;
            EXPECT_EQ(base::UnescapeUrl(segment), id);
        }
    }
}

TEST_F(OutsideIdsTest, AnEventsValuesStayValuesOfItsBoardsQuery) {
    // A "?" may stand in a query as it is, and "/" and ".." change nothing there.
    base::Json event = {{"gameId", "g1"}, {"name", "Cup"}, {"isLive", true}, {"type", "community"}};
    event["communityId"] = "a&b=c";
    event["startDate"] = "../../Users/Me";
    event["endDate"] = "a#b";
    event["scoreType"] = "50%+1";
    On("leaderboards", {.body = base::Json::array({event}).dump()});
    On("leaderboards/leaderboard", {.body = "[]"});
    Leaderboard::LeaderboardAPI::GetEventData();
    Pump(3);

    const auto sent = Received("leaderboards/leaderboard");
    ASSERT_EQ(sent.size(), 2u);
    const auto board = std::ranges::find_if(
        sent, [](const auto& request) { return request.target.find("type=community") != std::string::npos; });
    ASSERT_NE(board, sent.end());
    const std::string query = board->target.substr(board->target.find('?') + 1);
    EXPECT_EQ(query.find('#'), std::string::npos) << query;
    std::map<std::string, std::string> values;
    for (const std::string& pair : base::Split(query, '&')) {
        const size_t equals = pair.find('=');
        ASSERT_NE(equals, std::string::npos) << pair;
        EXPECT_TRUE(values.emplace(pair.substr(0, equals), base::UnescapeUrl(pair.substr(equals + 1))).second) << pair;
    }
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"gameId", "g1"},
                                                          {"type", "community"},
                                                          {"from", "../../Users/Me"},
                                                          {"scoreType", "50%+1"},
                                                          {"to", "a#b"},
                                                          {"communityId", "a&b=c"}}));
}

}  // namespace
}  // namespace TavraSDK::API
