/*
 * Exercises the rewards server's leaderboards, daily rewards, Discord codes, offers and catalogues
 * over HTTP, checking both the answers and the balance they leave. A test signs in a guest,
 * changes the account with Fund, Play, Signed or plain requests, then reads it back through Send,
 * Me or Balance. Steps build on the state left by earlier ones, so their order matters. Expected
 * amounts come mainly from the settings or from the server's own answers, so that changed reward
 * sizes do not break the tests.
 */
#include "rewards_server_fixture.h"

namespace sandbox {
namespace {

using RewardsRecordsTest = RewardsServerTest;

/// The rows of a board by name.
std::map<std::string, double> Rows(const Json& board) {
    // A player who is not on the board has no key here. Two rows of one name would fall together,
    // the later one winning.
    std::map<std::string, double> rows;
    for (const Json& row : board) rows[row["name"]] = row["total"];
    return rows;
}

// Ann gets two different totals, KRIL earned and points scored, so a query that is answered from
// the wrong one shows up as a wrong number.
TEST_F(RewardsRecordsTest, TheLeaderboardHonoursItsQuery) {
    const std::string access = Guest().first;
    ASSERT_EQ(Send("PATCH", "users/me", {{"name", "Ann"}}, access).status, 200);
    Fund(access, 5000);
    // One report does two things: it scores 40 points and earns the play reward.
    Play(access, 40);
    const std::string game = settings.gameId;

    const Json events = Send("GET", "leaderboards", {}, access).json;
    ASSERT_EQ(events.size(), 4);
    Json feast;
    // Found by name, so the order of the events does not matter. Without a match `feast` stays
    // null and the assertion below stops the test.
    for (const Json& event : events) {
        if (event["name"] == "Weekly Feast") feast = event;
    }
    ASSERT_TRUE(feast.is_object());
    EXPECT_EQ(feast["gameId"], game);
    EXPECT_EQ(feast["isLive"], true);
    // ISO times of one fixed-width format sort as text in the order of time, so comparing strings
    // is enough.
    EXPECT_LE(feast["startDate"].get<std::string>(), IsoTimeNow());
    EXPECT_GE(feast["endDate"].get<std::string>(), IsoTimeNow());

    const auto board = [&](const std::string& query) {
        return Send("GET", "leaderboards/leaderboard?" + query, {}, access);
    };
    const std::string feastQuery = fmt::format("gameId={}&type=score&communityId=weekly-feast", game);
    // The range is the event's own, so the play just reported lies inside it on whatever day the
    // test runs.
    const std::string thisWeek =
        fmt::format("&from={}&to={}", feast["startDate"].get<std::string>(), feast["endDate"].get<std::string>());
    struct Case {
        std::string query;
        std::optional<double> ann;  ///< Ann's total, when she is listed.
    };
    // With a play reward of 10, for example, this would be 5000 + 10 = 5010: the funding and one
    // play report.
    const double earned = 5000 + settings.playReward;
    // The third and fourth cases differ only in `scoreType`: "Points" ranks by the 40 points, an
    // empty one by the KRIL earned. The last asks for a week long before Ann played, so she must
    // be missing.
    const std::vector<Case> cases{
        {"gameId=" + game + "&type=kril", earned},
        {"gameId=another-game&type=kril", std::nullopt},
        {feastQuery + "&scoreType=Points" + thisWeek, 40},
        {feastQuery + "&scoreType=" + thisWeek, earned},
        {feastQuery + "&scoreType=Points&from=2020-01-06T00:00:00.000Z&to=2020-01-12T23:59:59.000Z", std::nullopt},
    };
    for (const Case& one : cases) {
        const Reply reply = board(one.query);
        ASSERT_EQ(reply.status, 200) << one.query;
        const auto rows = Rows(reply.json);
        // Comparing optionals lets one check cover both kinds of case: a missing row equals
        // nullopt, and a row that should not be there fails.
        EXPECT_EQ(rows.contains("Ann") ? std::optional(rows.at("Ann")) : std::nullopt, one.ann) << one.query;
        // Highest total first; equal totals may stand side by side.
        EXPECT_TRUE(std::ranges::is_sorted(reply.json, std::greater{}, [](const Json& row) { return row["total"]; }))
            << one.query;
    }
    // A game nobody played is an empty board and no error, while a score board without its event
    // is a bad request.
    EXPECT_TRUE(board("gameId=another-game&type=kril").json.empty());
    EXPECT_EQ(board("gameId=" + game + "&type=score").status, 400);
    EXPECT_EQ(board(fmt::format("gameId={}&type=score&communityId=no-such-event", game)).status, 404);
    EXPECT_EQ(board(fmt::format("gameId={}&type=score&communityId=noodle-masters", game)).status, 404)
        << "another game's event";
}

// `paid` gathers every amount that the server says it gave, and the balance must equal the sum at
// the end.
TEST_F(RewardsRecordsTest, DailyRewardsRunOutForTheDay) {
    const std::string access = Guest().first;
    double paid = 0;
    for (int box = 0; box < 3; ++box) {
        const Reply rolled = Send("POST", "rollLootBox", {{"type", "lootRv"}, {"gameId", "g"}}, access);
        ASSERT_EQ(rolled.status, 200) << rolled.body;
        EXPECT_FALSE(rolled.json["name"].get<std::string>().empty());
        paid += rolled.json["rewardAmount"].get<double>();
    }
    EXPECT_EQ(Send("POST", "rollLootBox", {{"type", "lootRv"}}, access).status, 400);
    // An unknown kind of box is told apart from a known one by its status, 404 against 400.
    EXPECT_EQ(Send("POST", "rollLootBox", {{"type", "goldBox"}}, access).status, 404);
    EXPECT_EQ(Send("GET", "getLootBoxData", {}, access).json[0]["amountAvailable"], 0);
    EXPECT_EQ(Me(access)["claimedFirstLoot"], true);

    // Fetched before the claims, because each video's `rvReward` is the upper limit of its roll.
    // The loop relies on claims being served in the order of this list.
    Json videos = Send("GET", "fetchDailyRvData", {}, access).json;
    ASSERT_EQ(videos.size(), 3);
    for (const Json& video : videos) {
        // Signed fetches a new key for each claim, as a key works only once.
        const Reply claimed = Signed("dailyReward", access);
        ASSERT_EQ(claimed.status, 200) << claimed.body;
        const double rolled = claimed.json["rolledAmount"];
        EXPECT_GE(rolled, 1);
        EXPECT_LE(rolled, video["rvReward"].get<double>());
        paid += rolled;
    }
    EXPECT_EQ(Signed("dailyReward", access).status, 400) << "all claimed";
    // Nothing is left to claim here either, yet the answer is 403: a missing signature counts
    // before the state of the rewards.
    EXPECT_EQ(Send("POST", "dailyReward", {{"signature", nullptr}}, access).status, 403);
    for (const Json& video : Send("GET", "fetchDailyRvData", {}, access).json) EXPECT_EQ(video["claimed"], true);

    EXPECT_EQ(Signed("dailyStreak", access).status, 200);
    EXPECT_EQ(Signed("dailyStreak", access).status, 400) << "a day's streak is claimed once";
    EXPECT_EQ(Send("GET", "dailyStreak/history?limt=7", {}, access).json.size(), 1);
    // The claim's own answer is not read, so the streak's reward is taken from the history.
    paid += Send("GET", "dailyStreak/history", {}, access).json[0]["reward"].get<double>();
    // A reward that was reported but not credited, or credited twice, breaks this equality.
    EXPECT_EQ(Balance(access), paid);
}

TEST_F(RewardsRecordsTest, HalfAnHourOfPlayUnlocksOneDiscordCodeADay) {
    const std::string access = Guest().first;
    // Asks the server anew at each call, so the checks see the state of that moment.
    const auto missions = [&] { return Send("POST", "discord/getUserMissions", {{"gameId", "g"}}, access).json; };
    const Json day = Send("GET", "discord/shouldStartNewDay", {}, access).json;
    ASSERT_TRUE(day["lastReset"].is_string());
    EXPECT_LE(day["lastReset"].get<std::string>(), IsoTimeNow());

    const Json start = missions();
    ASSERT_EQ(start["discordEvents"].size(), 1);
    EXPECT_EQ(start["discordEvents"][0]["category"], "discord");
    EXPECT_EQ(start["discordEvents"][0]["parameters"]["playTime"], 30);
    EXPECT_TRUE(start["allUserMissions"].empty());
    // No play has been reported yet, so the code is refused.
    EXPECT_EQ(Send("POST", "discord/code", {{"gameId", "g"}}, access).status, 400);

    // Six reports of five minutes make 6 * 5 = 30, just the mission's `playTime`.
    for (int report = 0; report < 6; ++report) Play(access);
    Json status = missions()["allUserMissions"];
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0]["claimed"], false);
    const Reply code = Send("POST", "discord/code", {{"gameId", "g"}}, access);
    ASSERT_EQ(code.status, 200);
    EXPECT_EQ(Send("POST", "discord/code", {{"gameId", "g"}}, access).status, 409) << "one a day";
    EXPECT_EQ(missions()["allUserMissions"][0]["claimed"], true);
    // The code belongs in the answer alone; the journal must not hold it, even after the second
    // request.
    EXPECT_THAT(Journal(), testing::Not(testing::HasSubstr(code.json["code"].get<std::string>())));
    EXPECT_EQ(Send("POST", "redeem/verify", {{"code", code.json["code"]}}, access).json["kind"], "discord");
}

// The visits to the tracking link carry no token, so the link itself must tell the server whose
// account to pay.
TEST_F(RewardsRecordsTest, AnOfferPaysOnceThroughItsTrackingLink) {
    const std::string access = Guest().first;
    const auto deals = [&](const std::string& query) {
        return Send("GET", "deals?platform=android&advertising_id=&" + query, {}, access).json["deals"];
    };
    EXPECT_EQ(deals("country=US&limit=2").size(), 2);
    const auto names = [](const Json& list) {
        std::vector<std::string> names;
        for (const Json& deal : list) names.push_back(deal["name"]);
        return names;
    };
    EXPECT_THAT(names(deals("country=US&limit=20")), testing::Contains("Quick Survey"));
    EXPECT_THAT(names(deals("country=US&limit=20")), testing::Not(testing::Contains("Card Kingdom")));
    EXPECT_THAT(names(deals("country=DE&limit=20")), testing::Contains("Card Kingdom"));

    // The first deal is looked up by index again at the end, so completing it must not move it in
    // the list.
    const Json deal = deals("country=US&limit=20")[0];
    EXPECT_EQ(deal["completed"], false);
    const std::string link = deal["trackingUrl"];
    // The path begins with a slash, so Send uses it as it stands instead of adding the base path.
    const std::string path = link.substr(link.find("/api/v1/"));
    // Keeps all before "&click=" and puts 0 in its place: a path ending in "&click=abc" ends in
    // "&click=0".
    const std::string forged = path.substr(0, path.find("&click=")) + "&click=0";
    EXPECT_EQ(Send("GET", forged).status, 404);
    EXPECT_EQ(Balance(access), 0);
    EXPECT_EQ(Send("GET", path).status, 200);
    EXPECT_EQ(Send("GET", path).status, 200) << "a second visit pays nothing";
    // Checked after both visits, so a second payment would show as twice the amount.
    EXPECT_EQ(Balance(access), deal["amount"]);
    EXPECT_EQ(deals("country=US&limit=20")[0]["completed"], true);
}

TEST_F(RewardsRecordsTest, ServesItsCataloguesAndThePromotedGame) {
    const std::string access = Guest().first;
    const Json faqs = Send("GET", "faqs", {}, access).json;
    EXPECT_EQ(faqs["faqs"].size(), faqs["totalFaqs"]);
    std::vector<std::string> types;
    // The limit is high so that no type is cut off from the list.
    const Json games = Send("GET", "games?limit=200", {}, access).json;
    for (const Json& game : games["games"]) types.push_back(game["type"]);
    EXPECT_THAT(types, testing::IsSupersetOf({"native", "instant", "web"}));
    EXPECT_EQ(Send("GET", "games?limit=1", {}, access).json["games"].size(), 1);

    EXPECT_TRUE(Send("GET", "fetchUserGamePlayData", {}, access).json.empty());
    // The report names the game "g", yet the records checked below carry the settings' game id.
    Play(access);
    const Json played = Send("GET", "fetchUserGamePlayData", {}, access).json;
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played[0]["gameId"], settings.gameId);
    EXPECT_EQ(Me(access)["myGames"][0]["id"], settings.gameId);

    const Reply promo = Send("GET", "cross-promo/noodle-run");
    ASSERT_EQ(promo.status, 200);
    const std::string picture = promo.json["url"];
    // The address is cut down to its path for Send. "GIF89a" is the signature that opens a GIF
    // file.
    EXPECT_TRUE(Send("GET", picture.substr(picture.find("/api/v1/"))).body.starts_with("GIF89a"));
    EXPECT_EQ(Send("GET", "cross-promo/nothing").status, 404);
    EXPECT_NE(Send("GET", "images/avatar-1.png").body, Send("GET", "images/avatar-2.png").body) << "each its own";
}

}  // namespace
}  // namespace sandbox
