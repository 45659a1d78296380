/*
 * Plays through the prize routes of the rewards server as signed-in players: shop, deposits,
 * avatars, raffles, quests, treasure chests and piggy banks, with the codes and mails that prizes
 * bring. Guest signs a device in and yields its token, Fund adds to that player's balance, and
 * status codes, replies and Balance show what a request did. Changed settings reach the server
 * through setSettings or Restart. Restart also begins a new launch, while accounts and what they
 * own stay, so the tests use it to prove that something was stored.
 */
#include <thread>

#include "rewards_server_fixture.h"

namespace sandbox {
namespace {

using Kind = IssuedCodes::Kind;

class RewardsPrizesTest : public RewardsServerTest {
protected:
    Json Product(const std::string& token, const std::string& id) {
        // The reply is kept in a variable because the loop runs over a reference into it. Looping
        // over Send(...).json["products"] directly could leave that reference pointing into a
        // reply that is already destroyed.
        const Json shop = Send("GET", "shop", {}, token).json;
        for (const Json& product : shop["products"]) {
            if (product["id"] == id) return product;
        }
        return nullptr;
    }
    /// The raffle of the kind that is open, or with `isDrawn` the last one drawn.
    Json Raffle(const std::string& token, const std::string& kind, bool isDrawn = false) {
        // No variable is needed here: the loop binds to a member of the temporary reply, and that
        // keeps the whole reply alive until the loop ends.
        for (const Json& raffle : Send("GET", "userRewards", {}, token).json) {
            if (std::string(raffle["id"]).starts_with(kind) && raffle["isDrawn"] == isDrawn) return raffle;
        }
        return nullptr;
    }
    Reply Roll(const std::string& token) {
        // Each roll gets a freshly issued token. The server answers 403 to a forged one, as the
        // treasure test below shows.
        const std::string integrity = IssuedCodes::Issue(Kind::Integrity, {.subject = "test-device"});
        return Send("POST", "treasure", {{"integrityToken", integrity}, {"gameId", "g"}}, token);
    }
};

TEST_F(RewardsPrizesTest, APurchaseTheBalanceCannotPayIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        double balance;
        std::string method;
        std::string path;
        Json body;
    };
    // This guest serves only to look up the id of the open weekly raffle, which the list of cases
    // needs before its own players exist.
    const std::string access = Guest().first;
    const std::string raffle = Raffle(access, "weekly")["id"];
    // Each balance falls just short: 1499.5 for 1500, 99 for 100 and 149 for 150. A deposit moves
    // whole KRIL, so a balance of 0.5 holds nothing to deposit and is refused as well.
    const std::vector<Case> cases{
        {"a prize of 1500", 1499.5, "POST", "shop/buy/gift-card-10", {{"id", "gift-card-10"}}},
        {"a raffle entry of 100", 99, "POST", "userRewards", {{"rewardId", raffle}}},
        {"a deposit of nothing", 0.5, "POST", "shop/deposit/gift-card-10", Json::object()},
        {"an avatar of 150", 149, "POST", "avatars/buy", {{"avatarId", "avatar-3"}}},
    };
    for (const Case& one : cases) {
        // The description doubles as the device's name, so each case gets a new player whose
        // balance is exactly what Fund adds.
        const std::string token = Guest(one.what).first;
        Fund(token, one.balance);
        // The replies are kept whole and compared after the refusal. A lost voucher, an added
        // entry or a changed discount would then show, and not just a change of the balance.
        const Json shop = Send("GET", "shop", {}, token).json;
        const Json raffles = Send("GET", "userRewards", {}, token).json;
        const Json owned = Send("GET", "avatars/user", {}, token).json;

        EXPECT_EQ(Send(one.method, one.path, one.body, token).status, 400) << one.what;
        EXPECT_EQ(Balance(token), one.balance) << one.what;
        EXPECT_EQ(Send("GET", "shop", {}, token).json, shop) << one.what;
        EXPECT_EQ(Send("GET", "userRewards", {}, token).json, raffles) << one.what;
        EXPECT_EQ(Send("GET", "avatars/user", {}, token).json, owned) << one.what;
    }
}

TEST_F(RewardsPrizesTest, AnAvatarIsBoughtOnceAndOnlyAnOwnedOneIsPutOnAcrossRestarts) {
    const std::string token = Guest().first;
    Fund(token, 200);
    ASSERT_EQ(Send("POST", "avatars/buy", {{"avatarId", "avatar-2"}, {"gameId", "g"}}, token).status, 200);
    // The repeated purchase is answered with 200 like the first, so a game that asks again gets no
    // error and does not pay twice. The 200 KRIL fall once by the price of 50.
    ASSERT_EQ(Send("POST", "avatars/buy", {{"avatarId", "avatar-2"}, {"gameId", "g"}}, token).status, 200);
    EXPECT_EQ(Balance(token), 150) << "a second purchase of an owned avatar costs nothing";
    EXPECT_EQ(Send("GET", "avatars/user/selected", {}, token).json["id"], "avatar-2") << "bought is put on";

    // An avatar that exists but is not owned gives 403, and an id that does not exist gives 404.
    EXPECT_EQ(Send("POST", "avatars/select/avatar-3", Json::object(), token).status, 403) << "not owned";
    EXPECT_EQ(Send("POST", "avatars/select/avatar-9", Json::object(), token).status, 404);
    // Buying avatar-1 puts it on, so selecting avatar-2 afterwards is a real change. After the
    // restart it has to be this choice that is found, not the latest purchase.
    ASSERT_EQ(Send("POST", "avatars/buy", {{"avatarId", "avatar-1"}, {"gameId", "g"}}, token).status, 200);
    EXPECT_EQ(Send("POST", "avatars/select/avatar-2", Json::object(), token).status, 200);
    Restart();
    EXPECT_EQ(Send("GET", "avatars/user/selected", {}, token).json["id"], "avatar-2");
    EXPECT_EQ(Send("GET", "avatars/user", {}, token).json.size(), 2U);
}

TEST_F(RewardsPrizesTest, ANewAccountCanStartAsAFullOneWithABalance) {
    settings.deviceAccount = {.role = "USER", .email = "ann@yumora.example", .balance = 5000};
    Restart();
    const std::string token = Guest("full-device").first;
    EXPECT_EQ(Me(token)["role"], "USER");
    EXPECT_EQ(Me(token)["primaryEmail"], "ann@yumora.example");
    EXPECT_EQ(Balance(token), 5000);
    // The extra 1 makes the accounts distinguishable: a new account would show 5000 at the second
    // sign-in, and one topped up again would show 10001.
    Fund(token, 1);
    EXPECT_EQ(Balance(Guest("full-device").first), 5001) << "the same account signs in again, not topped up";
}

TEST_F(RewardsPrizesTest, ABoughtPrizeTakesAVoucherAndItsCodeShowsOnceAndRedeemsOnce) {
    const std::string access = Guest().first;
    // The fraction shows that deposits take whole KRIL: of 1000.7 the server takes 1000 and leaves
    // 0.7. The price falls from 1500 to 500, and the discount is 1000 / 1500, about 66.7 percent.
    Fund(access, 1000.7);
    const Reply deposit = Send("POST", "shop/deposit/gift-card-10", Json::object(), access);
    ASSERT_EQ(deposit.status, 200) << deposit.body;
    EXPECT_EQ(deposit.json["deposited"], 1000) << "the whole balance, in whole KRIL";
    EXPECT_NEAR(Balance(access), 0.7, 1e-9);
    Json product = Product(access, "gift-card-10");
    EXPECT_EQ(product["newPrice"], 500);
    EXPECT_NEAR(product["discount"].get<double>(), 100.0 * 1000 / 1500, 1e-9);
    // With 0.7 left against a price of 500 the purchase is refused, and the deposit stays for the
    // next attempt.
    EXPECT_EQ(Send("POST", "shop/buy/gift-card-10", {{"id", "gift-card-10"}}, access).status, 400);

    // 0.7 + 600 pays the remaining 500 and leaves 100.7. The full 1500 would have been out of
    // reach, so the purchase succeeds only if the deposit counts.
    Fund(access, 600);
    const Reply bought = Send("POST", "shop/buy/gift-card-10", {{"id", "gift-card-10"}}, access);
    ASSERT_EQ(bought.status, 200) << bought.body;
    const std::string code = bought.json["prizeCode"];
    // The length fits three groups of four characters joined by two hyphens, as in the made-up
    // code further down.
    EXPECT_EQ(code.size(), 14);
    EXPECT_NEAR(bought.json["newUserBalance"].get<double>(), 100.7, 1e-9);
    product = Product(access, "gift-card-10");
    EXPECT_EQ(product["vouchers"].size(), 4) << "one of five is gone";
    EXPECT_EQ(product["newPrice"], 1500) << "the deposit was spent";

    // Another player sees the same stock, also after a restart; the code is nowhere else.
    Restart();
    const std::string other = Guest("another-device").first;
    EXPECT_EQ(Product(other, "gift-card-10")["vouchers"].size(), 4);
    // The second player has ample funds, so the refusals that follow cannot come from the balance:
    // 409 means that the stock is empty, 404 that there is no such product. Neither may cost
    // anything.
    Fund(other, 100000);
    EXPECT_EQ(Send("POST", "shop/buy/plush-hole", Json::object(), other).status, 409) << "sold out";
    EXPECT_EQ(Send("POST", "shop/buy/no-such-thing", Json::object(), other).status, 404);
    EXPECT_EQ(Balance(other), 100000);
    // The buyer's own token is used here, so the code does not come back even to the player who
    // bought it.
    for (const char* path : {"shop", "users/me", "userRewards"}) {
        EXPECT_THAT(Send("GET", path, {}, access).body, testing::Not(testing::HasSubstr(code))) << path;
    }
    EXPECT_THAT(Journal(), testing::Not(testing::HasSubstr(code)));

    // An unknown code gives 404 and a used one 400. A code is not tied to its buyer: the other
    // player redeems it, and after that the buyer is refused.
    EXPECT_EQ(Send("POST", "redeem/verify", {{"code", "0000-0000-0000"}, {"gameId", "g"}}, other).status, 404);
    const Reply redeemed = Send("POST", "redeem/verify", {{"code", code}, {"gameId", "g"}}, other);
    EXPECT_EQ(redeemed.status, 200) << redeemed.body;
    EXPECT_EQ(redeemed.json["prize"], "gift-card-10");
    EXPECT_EQ(Send("POST", "redeem/verify", {{"code", code}, {"gameId", "g"}}, access).status, 400) << "once";
    // The journal is searched a second time because the redeem requests carried the code in their
    // bodies.
    EXPECT_THAT(Journal(), testing::Not(testing::HasSubstr(code)));
}

// 1970 began on a Thursday: rounds counted from its first day ended on Thursdays, while a round's number changed on
// Mondays, which left no raffle open from Thursday to Sunday.
TEST(RaffleRounds, EveryHourOfTheYearLiesInARoundFromAMondayToAMonday) {
    using namespace rewards_wire;
    const double newYearsEve = 1798675200;  // 2026-12-31, a Thursday.
    for (const int weeks : {1, 4}) {
        int64_t last = RoundAt(newYearsEve - 200 * DAY, weeks);
        // Goes hour by hour through 400 days around the end of a year, so every weekday, hour and
        // month is met, and the turn of the year with them.
        for (double now = newYearsEve - 200 * DAY; now < newYearsEve + 200 * DAY; now += HOUR) {
            const int64_t round = RoundAt(now, weeks);
            const double start = RoundStart(round, weeks);
            // A round includes its start but not its end, which is the start of the next. No hour
            // can then fall between two rounds or into both.
            ASSERT_TRUE(start <= now && now < RoundStart(round + 1, weeks)) << weeks << " weeks, " << IsoTime(now);
            ASSERT_EQ(WeekStart(start), start) << IsoTime(start) << " is no Monday";
            // From one hour to the next the number may grow by 1 at most, so no round is skipped.
            ASSERT_LE(round - last, 1) << IsoTime(now);
            last = round;
        }
    }
}

TEST_F(RewardsPrizesTest, RaffleEntriesStopAtTheirLimitAndCountEveryPlayer) {
    const std::string access = Guest().first;
    Fund(access, 1000);
    const Json raffle = Raffle(access, "weekly");
    ASSERT_TRUE(raffle.is_object());
    const Json entry{{"rewardId", raffle["id"]}, {"gameId", "g"}};
    // Five entries at 100 KRIL each bring 1000 down to 500. There is money left for a sixth, so
    // its refusal can only come from the limit.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Send("POST", "userRewards", entry, access).status, 200) << i;
    EXPECT_EQ(Send("POST", "userRewards", entry, access).status, 400) << "past the limit of 5";
    EXPECT_EQ(Balance(access), 500);

    const Json drawn = Raffle(access, "weekly", true);
    ASSERT_TRUE(drawn.is_object()) << "last week's raffle";
    // A raffle that is already drawn gives 400, while an id that the server does not offer gives
    // 404.
    EXPECT_EQ(Send("POST", "userRewards", {{"rewardId", drawn["id"]}}, access).status, 400);
    EXPECT_EQ(Send("POST", "userRewards", {{"rewardId", "weekly-1"}}, access).status, 404);

    const std::string other = Guest("another-device").first;
    ASSERT_EQ(Send("PATCH", "users/me", {{"name", "Bea"}}, other).status, 200);
    Fund(other, 100);
    ASSERT_EQ(Send("POST", "userRewards", entry, other).status, 200);
    // The reply mixes the player's own figures with those of everyone: five entries are the
    // player's own, the total is 5 + 1 = 6, and two people take part. The limit is counted per
    // player, so the other one, with a single entry, can still enter.
    const Json mine = Raffle(access, "weekly");
    EXPECT_EQ(mine["myEntries"], 5);
    EXPECT_EQ(mine["entries"].size(), 5);
    EXPECT_EQ(mine["canEnter"], false);
    EXPECT_EQ(mine["totalNumOfEntries"], 6);
    EXPECT_EQ(mine["numOfParticipants"], 2);
    EXPECT_EQ(Raffle(other, "weekly")["canEnter"], true);
}

TEST_F(RewardsPrizesTest, AFractionalPrizeMovesThroughItsQuests) {
    const std::string access = Guest().first;
    // Asks the server anew on each call, because after a claim the same path answers with the next
    // prize.
    const auto prize = [&] { return Send("GET", "userFractionalPrizes", {}, access).json; };
    const auto complete = [&](const std::string& task) {
        return Send("POST", "userFractionalPrizes/completeTask/" + task, {{"task", "UserTask"}, {"gameId", "g"}},
                    access)
            .status;
    };
    const auto claim = [&](const std::string& id) {
        return Send("POST", "userFractionalPrizes/claim/" + id, {{"fractionalPrizeID", id}, {"gameId", "g"}}, access)
            .status;
    };
    const auto unlock = [&] {
        return Send("PUT", "userFractionalPrizes/unlockNextQuest", Json::object(), access).status;
    };

    // The onboarding prize: one quest, active.
    Json current = prize();
    EXPECT_EQ(current["order"], 0);
    ASSERT_EQ(current["quests"].size(), 1);
    EXPECT_EQ(current["quests"][0]["active"], true);
    EXPECT_EQ(current["canClaim"], false);
    EXPECT_EQ(claim("welcome-pack"), 400);
    EXPECT_EQ(complete("no-such-task"), 404);
    EXPECT_EQ(complete("play-30"), 404) << "a task of the next prize";
    // The quest has two tasks, first-level and open-shop. It counts as completed, and the prize
    // can be claimed, once both are done.
    EXPECT_EQ(complete("first-level"), 200);
    EXPECT_EQ(complete("first-level"), 400) << "twice";
    EXPECT_EQ(complete("open-shop"), 200);
    current = prize();
    EXPECT_EQ(current["quests"][0]["completed"], true);
    EXPECT_NE(current["quests"][0]["completedAt"], "");
    EXPECT_EQ(current["canClaim"], true);
    EXPECT_EQ(unlock(), 400) << "no quest after the last";
    // This prize exists, but it is not the current one yet, so it is answered like an unknown one.
    EXPECT_EQ(claim("game-console"), 404);
    EXPECT_EQ(claim("welcome-pack"), 200);

    // The next prize: three quests, one unlocked at a time.
    current = prize();
    EXPECT_EQ(current["id"], "game-console");
    ASSERT_EQ(current["quests"].size(), 3);
    EXPECT_EQ(current["quests"][0]["fractionalPrizeId"], "game-console");
    // This is 400 and not 404, because the task belongs to the current prize and only its quest is
    // still locked.
    EXPECT_EQ(complete("spin-5"), 400) << "a locked quest";
    EXPECT_EQ(unlock(), 400) << "the active quest is not done";
    EXPECT_EQ(complete("play-30"), 200);
    EXPECT_EQ(complete("streak-3"), 200);
    // Restarting between the last task and the unlock shows that finished tasks are stored and not
    // merely held in memory.
    Restart();
    EXPECT_EQ(unlock(), 200);
    current = prize();
    EXPECT_EQ(current["quests"][0]["active"], false);
    EXPECT_EQ(current["quests"][0]["completed"], true);
    EXPECT_EQ(current["quests"][1]["active"], true);
    EXPECT_EQ(claim("game-console"), 400);
    for (const char* task : {"spin-5", "raffle-1"}) EXPECT_EQ(complete(task), 200);
    EXPECT_EQ(unlock(), 200);
    // The third quest is the last, so no unlock follows its tasks and the prize can be claimed
    // directly.
    for (const char* task : {"level-20", "invite"}) EXPECT_EQ(complete(task), 200);
    EXPECT_EQ(claim("game-console"), 200);

    // When no prize is left, the reply keeps its shape. The order is 0, as it was for the first
    // prize, so only the empty id and the empty list of quests tell the two apart.
    current = prize();
    EXPECT_EQ(current["id"], "");
    EXPECT_EQ(current["order"], 0);
    EXPECT_TRUE(current["quests"].empty()) << "every prize is done";
}

TEST_F(RewardsPrizesTest, ATreasureChestIsClaimedOnceAndExpires) {
    // In seconds, while the setting is in minutes, hence the division by 60 below.
    constexpr double PENDING_SECONDS = 2;
    // No wait between rolls and a chance of 1 make each roll bring a chest, so the answers below
    // do not depend on luck.
    settings.treasureRollTime = 0;
    settings.treasureChance = 1;
    settings.treasurePendingTime = PENDING_SECONDS / 60;
    server->setSettings(settings);
    const std::string access = Guest().first;
    EXPECT_EQ(Send("POST", "treasure", {{"integrityToken", "forged"}}, access).status, 403);
    EXPECT_EQ(Send("GET", "treasure", {}, access).status, 404) << "nothing rolled";

    const Reply rolled = Roll(access);
    ASSERT_EQ(rolled.status, 200) << rolled.body;
    EXPECT_NE(rolled.json["msg"], "No prizes won");
    EXPECT_EQ(Roll(access).status, 409) << "a chest is waiting";
    const Reply claimed = Send("GET", "treasure", {}, access);
    ASSERT_EQ(claimed.status, 200) << claimed.body;
    ASSERT_FALSE(claimed.json["prizes"].empty());
    double kril = 0;
    for (const Json& prize : claimed.json["prizes"]) {
        const std::string code = prize["prizeCode"];
        // A prize with a code is not paid in KRIL, so only those without one add to the expected
        // balance. The player is new and starts from nothing, which is why the sum must equal the
        // whole balance.
        if (code.empty()) kril += prize["amount"].get<double>();
        if (!code.empty()) EXPECT_THAT(Journal(), testing::Not(testing::HasSubstr(code)));
    }
    EXPECT_EQ(Balance(access), kril);
    EXPECT_EQ(Send("GET", "treasure", {}, access).status, 404) << "claimed";
    EXPECT_EQ(Roll(access).status, 409) << "the opened chest stands in the game until its pending time ends";
    // An opened chest still blocks the next roll, so the test has to wait out its pending time in
    // earnest.
    std::this_thread::sleep_for(std::chrono::duration<double>(PENDING_SECONDS));

    // With a negative time the chest has expired the moment it is rolled, so no second wait is
    // needed. Claiming it gives 410 and pays nothing.
    settings.treasurePendingTime = -1;
    server->setSettings(settings);
    ASSERT_EQ(Roll(access).status, 200);
    EXPECT_EQ(Send("GET", "treasure", {}, access).status, 410) << "expired";
    EXPECT_EQ(Balance(access), kril);

    settings.treasurePendingTime = 15;
    // A chance of 0 does not make the roll fail. It yields an empty chest, which can be claimed
    // and answers with the message and no prizes, unlike the 404 when nothing was rolled.
    settings.treasureChance = 0;
    server->setSettings(settings);
    EXPECT_EQ(Roll(access).json["msg"], "No prizes won");
    const Reply empty = Send("GET", "treasure", {}, access);
    EXPECT_EQ(empty.json["msg"], "No prizes won");
    EXPECT_TRUE(empty.json["prizes"].empty());

    settings.treasureRollTime = 5;
    server->setSettings(settings);
    EXPECT_EQ(Roll(access).status, 429) << "within the roll time";
}

TEST_F(RewardsPrizesTest, APrizeWithACodeIsMailedToThePlayerAndNowhereElse) {
    settings.deviceAccount = {.role = "USER", .email = "ann@yumora.example", .balance = 5000};
    settings.treasureRollTime = 0;
    settings.treasurePendingTime = 15;
    settings.treasureChance = 1;
    Restart();
    const std::string access = Guest("full-device").first;
    const Reply bought = Send("POST", "shop/buy/gift-card-10", {{"id", "gift-card-10"}}, access);
    ASSERT_EQ(bought.status, 200) << bought.body;
    // Codes are collected in the order in which they were won, the bought card first, because they
    // are matched with the mails by position further down.
    std::vector<std::string> codes{bought.json["prizeCode"]};
    // A gift card comes in one chest of two or so.
    std::string claims;
    // Stops at the first chest that holds a code. If about every second chest does, 60 misses in a
    // row are practically impossible, and the limit keeps a broken server from looping for ever.
    for (int chest = 0; chest < 60 && codes.size() < 2; ++chest) {
        ASSERT_EQ(Roll(access).status, 200);
        const Reply claim = Send("GET", "treasure", {}, access);
        claims += claim.body + "\n";
        for (const Json& prize : claim.json["prizes"]) {
            if (!std::string(prize["prizeCode"]).empty()) codes.push_back(prize["prizeCode"]);
        }
        // An opened chest holds back the next roll for the rest of the launch that showed it.
        Restart();
    }
    ASSERT_EQ(codes.size(), 2U) << "no gift card in 60 chests:\n" << claims.substr(0, 600);
    const std::scoped_lock lock(mutex);
    ASSERT_EQ(mails.size(), 2U);
    for (size_t i = 0; i < codes.size(); ++i) {
        // A recorded mail begins with the address on a line of its own, so the start of the text
        // proves who received it.
        EXPECT_THAT(mails[i], testing::StartsWith("ann@yumora.example\n"));
        EXPECT_THAT(mails[i], testing::HasSubstr("Your prize code is " + codes[i]));
        EXPECT_THAT(mails[i], testing::HasSubstr("To redeem it"));
        EXPECT_THAT(Journal(), testing::Not(testing::HasSubstr(codes[i])));
    }
    // The order tells the two apart: the card from the shop is worth $10 and the one from the
    // chest $5.
    EXPECT_THAT(mails[0], testing::HasSubstr("$10 Gift Card"));
    EXPECT_THAT(mails[1], testing::HasSubstr("$5 Gift Card"));
    // The journal does record that a prize was mailed, just not its code.
    EXPECT_THAT(Journal(), testing::HasSubstr("prizeMailed"));
}

TEST_F(RewardsPrizesTest, AGuestWithoutAnAddressGetsNoMail) {
    settings.treasureRollTime = 0;
    settings.treasurePendingTime = 15;
    settings.treasureChance = 1;
    Restart();
    const std::string access = Guest().first;
    // One chest might hold nothing but KRIL, which is not mailed. Ten make it very likely that a
    // gift card was among them, so an empty list of mails means something.
    for (int chest = 0; chest < 10; ++chest) {
        ASSERT_EQ(Roll(access).status, 200);
        Send("GET", "treasure", {}, access);
        Restart();
    }
    const std::scoped_lock lock(mutex);
    EXPECT_TRUE(mails.empty());
}

// The game may end after the server rolled a chest and before the game placed it.
TEST_F(RewardsPrizesTest, AChestThatWaitsFromAnEarlierLaunchIsRolledAgainOncePerLaunchAndPaysOnce) {
    settings.treasureChance = 1;
    server->setSettings(settings);
    const std::string access = Guest().first;
    ASSERT_EQ(Roll(access).json["msg"], "A treasure appeared");

    // Goes round twice to show that each restart makes the waiting chest available again, not just
    // the first one.
    for (int launch = 0; launch < 2; ++launch) {
        settings.treasureRollTime = 5;
        Restart();
        const Reply again = Roll(access);
        EXPECT_EQ(again.status, 200) << "within the roll time, launch " << launch;
        EXPECT_EQ(again.json["msg"], "A treasure appeared");
        // The roll time is checked before the waiting chest. With 5 the second roll gives 429, and
        // with 0 the same request gets as far as the chest and gives 409.
        EXPECT_EQ(Roll(access).status, 429) << "launch " << launch;
        settings.treasureRollTime = 0;
        server->setSettings(settings);
        EXPECT_EQ(Roll(access).status, 409) << "this launch has it already, launch " << launch;
    }
    // The chest has been handed out three times by now, in the first launch and after each
    // restart, but it must pay once.
    const Reply claimed = Send("GET", "treasure", {}, access);
    ASSERT_EQ(claimed.status, 200) << claimed.body;
    double kril = 0;
    for (const Json& prize : claimed.json["prizes"]) {
        if (std::string(prize["prizeCode"]).empty()) kril += prize["amount"].get<double>();
    }
    EXPECT_GT(kril, 0);
    EXPECT_EQ(Balance(access), kril);
    EXPECT_EQ(Roll(access).status, 409) << "the opened chest stands in this launch until it expires";
    // The settings still have a roll time of 0 from the loop, so after this restart only a
    // leftover chest could hold back the new roll.
    Restart();
    EXPECT_EQ(Send("GET", "treasure", {}, access).status, 404) << "claimed";
    EXPECT_EQ(Balance(access), kril);
    EXPECT_EQ(Roll(access).json["msg"], "A treasure appeared") << "the opened chest went with its launch";

    // An empty chest is offered again as it was: empty.
    const std::string other = Guest("other-device").first;
    settings.treasureChance = 0;
    Restart();
    ASSERT_EQ(Roll(other).json["msg"], "No prizes won");
    Restart();
    EXPECT_EQ(Roll(other).json["msg"], "No prizes won");
    // An empty chest takes up its place like a full one. The roll time is still 0, so the refusal
    // is 409 and not 429.
    EXPECT_EQ(Roll(other).status, 409);
}

TEST_F(RewardsPrizesTest, APiggyBankOpensAfterAnHourOfPlayGivesAllThreeKindsAndRests) {
    const std::string access = Guest().first;
    EXPECT_EQ(Send("GET", "settings/public").json["minTotalPlayTime"], 60);
    // Each report counts for 5 minutes of play: eleven make 55 of the 60 needed, which leaves the
    // 5 checked below. The twelfth opens the bank.
    for (int report = 0; report < 11; ++report) Play(access);
    Json bank = Send("GET", "piggyBanks", {}, access).json;
    EXPECT_EQ(bank["canClaim"], false);
    EXPECT_EQ(bank["playTimeLeft"], 5);
    EXPECT_EQ(Send("POST", "piggyBanks/g", {{"gameId", "g"}}, access).status, 400);
    // The order of the kinds is part of the check, because the claimed items are read by position
    // below: 1 is the avatar and 2 the gift card.
    std::vector<std::string> offered;
    for (const Json& item : bank["items"]) offered.push_back(item["type"]);
    EXPECT_THAT(offered, testing::ElementsAre("inGameCurrency", "avatar", "giftCard"));

    Play(access);
    bank = Send("GET", "piggyBanks", {}, access).json;
    ASSERT_EQ(bank["canClaim"], true);
    const double before = Balance(access);
    const Reply claimed = Send("POST", "piggyBanks/g", {{"gameId", "g"}}, access);
    ASSERT_EQ(claimed.status, 200) << claimed.body;
    // The bank fills by bankFill with each report, and twelve were sent.
    EXPECT_EQ(claimed.json["krils"], 12 * settings.bankFill);
    EXPECT_EQ(Balance(access), before + 12 * settings.bankFill);
    ASSERT_EQ(claimed.json["items"].size(), 3);
    for (const Json& item : claimed.json["items"]) EXPECT_EQ(item["attributes"]["won"], true);
    const Json avatar = claimed.json["items"][1]["attributes"]["avatar"];
    // The player owned no avatar before, so the list must hold the won one and nothing else.
    EXPECT_EQ(Send("GET", "avatars/user", {}, access).json, Json::array({avatar}));
    const Json card = claimed.json["items"][2]["attributes"]["giftCard"];
    // The gift card is not handed over as a code. It shows as 10 percent off that product in this
    // player's shop.
    EXPECT_EQ(Product(access, card["id"])["discount"], 10);

    bank = Send("GET", "piggyBanks", {}, access).json;
    EXPECT_TRUE(bank["lastClaim"].is_string());
    // The value is in hours, so the tolerance of 0.01 allows 36 seconds for the requests since the
    // claim.
    EXPECT_NEAR(bank["canClaimAfter"].get<double>(), 24, 0.01);
    // Another full hour of play is reported, so lack of play time cannot be what keeps the bank
    // shut. Only the rest after the claim can.
    for (int report = 0; report < 12; ++report) Play(access);
    EXPECT_EQ(Send("GET", "piggyBanks", {}, access).json["canClaim"], false) << "it rests for a day";
    EXPECT_EQ(Send("POST", "piggyBanks/g", {{"gameId", "g"}}, access).status, 400);
}

}  // namespace
}  // namespace sandbox
