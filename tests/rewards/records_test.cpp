/*
 * Checks the records that the rewards server fills: the requests that fetch them, the texts and
 * states worked out from them, and the actions that post back. Data takes one of two ways in:
 * UserDataManager fetches an answer set with On while Pump runs, or ReadRecord reads JSON directly
 * where no request matters. Host takes the place of the analytics and the ads, and keeps what was
 * sent in static fields. Pumps of about half a minute between two equal requests keep the second
 * from being refused as a repeat.
 */
#include <cmath>

#include "base/date_time.h"
#include "base/text/number_text.h"
#include "rewards/bridge/handler_interfaces.h"
#include "rewards/bridge/sdk_bridge.h"
#include "rewards/data/records/daily_records.h"
#include "rewards/data/records/daily_rv_records.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/records/quest_records.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/rewards_test.h"

namespace TavraSDK {
namespace {

using API::ReadRecord;
using API::UserDataManager;

/// Records the analytics echoes, and offers or withholds a rewarded video.
struct Host : base::Object, Interfaces::IFirebaseManager, Interfaces::IAdHandler {
    // Static, because the settings name Host as a script and the ads bridge is given further
    // instances. The tests read and steer them all through the same fields.
    static inline std::vector<std::pair<std::string, sdk::EventParameters>> events;
    static inline bool videoAvailable = true;
    static inline bool videoRewards = true;

    void FetchRemoteValues() override {}
    void TrackEvent(const std::string& name, const sdk::EventParameters& data, bool) override {
        events.emplace_back(name, data);
    }
    std::pair<bool, std::string> GetRemoteParameter(const std::string&) override { return {false, ""}; }
    bool IsRemoteConfigReady() override { return true; }
    bool IsInterstitialAvailable(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&, std::function<void()> done) override { done(); }
    // Accepts a single placement, so asking for a video under another name looks like having none.
    bool IsRewardedAvailable(const std::string& placement) override { return videoAvailable && placement == "DailyRV"; }
    // Answers inside the call, so a claim has moved past the video by the time Claim returns.
    void ShowRewarded(const std::string&, std::function<void(bool)> result) override { result(videoRewards); }
};

class RecordsTest : public test::RewardsTest {
protected:
    RecordsTest() {
        // Static fields keep their values from one test to the next, so each test starts by
        // resetting them.
        Host::events.clear();
        Host::videoAvailable = true;
        Host::videoRewards = true;
        // The settings below refer to the type by its name, so it has to be registered before they
        // are used.
        base::Register<Host>();
        // The space in the game id makes escaping visible: queries must carry g%201, while JSON
        // bodies keep g 1.
        WriteAsset("TavraSDK/TavraSettings.yaml",
                   "TavraSettings: {gameID: g 1, firebaseManager: {lastSelectedScriptName: Host}, "
                   "adHandler: {lastSelectedScriptName: Host}}");
        Bridge::ADS::AdManager::AssignHandler(std::make_shared<Host>());
        GoOnline();
        // The dates in the tests below are chosen around this noon.
        base::WallClock::Fix(base::DateTime(2026, 5, 1, 12));
    }

    /// Stores an answer of the user record, as after sign-in.
    void SignIn(const std::string& user) {
        On("Users/Me", {.body = user});
        UserDataManager::RefreshData<User>();
        Pump(0.5);
    }
};

TEST_F(RecordsTest, EveryResourceIsRegisteredAndReachesItsListenersOnEachRefresh) {
    struct Case {
        std::string_view type;
        std::string path;  ///< As sent, query included.
        std::string answer;
        // Reads one telling value out of the record. The casts are to references, so a record of
        // the wrong type throws, and at(0) throws on an empty list; neither can pass unnoticed.
        std::function<std::string(ServerDataBaseClass&)> read;
    };
    const std::vector<Case> cases = {
        {"AllGamesList", "games?limit=200", R"({"games":[{"id":"a","type":"native"}]})",
         [](auto& r) { return dynamic_cast<AllGamesList&>(r).games.at(0).id; }},
        {"FAQList", "faqs", R"({"faqs":[{"question":"q"}],"totalFaqs":1})",
         [](auto& r) { return dynamic_cast<FAQList&>(r).faqs.at(0).question; }},
        {"LootBoxList", "getLootBoxData", R"([{"id":"b","BoxType":"gold","amountAvailable":2}])",
         [](auto& r) { return dynamic_cast<LootBoxList&>(r).list.at(0).BoxType; }},
        {"DailySpinCanSpin", "userDailySpin/canSpin", R"({"canSpin":true,"timeLeft":2})",
         [](auto& r) { return base::BoolText(dynamic_cast<DailySpinCanSpin&>(r).canSpin); }},
        {"DailyStreakData", "dailyStreak", R"([{"reward":5,"day":3}])",
         [](auto& r) { return std::to_string(dynamic_cast<DailyStreakData&>(r).list.at(0).day); }},
        {"UserGameplayDataList", "fetchUserGamePlayData", R"([{"id":"p","gameId":"g1"}])",
         [](auto& r) { return dynamic_cast<UserGameplayDataList&>(r).list.at(0).GetID(); }},
        {"TavraSDK.DailyRvList", "fetchDailyRvData", R"([{"rvId":"r1","rvReward":2.5}])",
         [](auto& r) { return dynamic_cast<DailyRvList&>(r).list.at(0).rvId; }},
        {"TavraSDK.FractionalPrizeList", "fractionalPrizes", R"([{"id":"f","card":{"name":"Card"}}])",
         [](auto& r) { return dynamic_cast<FractionalPrizeList&>(r).list.at(0).card.name; }},
        {"TavraSDK.RewardDataList", "userRewards", R"([{"id":"r","product":{"name":"Bike"}}])",
         [](auto& r) { return dynamic_cast<RewardDataList&>(r).list.at(0).product.name; }},
        {"TavraSDK.UserFractionalPrizeList", "userFractionalPrizes",
         R"({"id":"u","quests":[{"order":1,"tasks":[{"id":"t"}]}]})",
         [](auto& r) { return dynamic_cast<UserFractionalPrizeList&>(r).quests.at(0).tasks.at(0).id; }},
        {"TavraSDK.AvatarGet", "avatars", R"([{"id":"a1","price":10}])",
         [](auto& r) { return dynamic_cast<AvatarGet&>(r).list.at(0).id; }},
        {"TavraSDK.AvatarGetCurrent", "avatars/user/selected", R"({"id":"a2","imageUrl":"i"})",
         [](auto& r) { return dynamic_cast<AvatarGetCurrent&>(r).id; }},
        {"TavraSDK.AvatarGetUser", "avatars/user", R"([{"id":"a3","name":"Fox"}])",
         [](auto& r) { return dynamic_cast<AvatarGetUser&>(r).list.at(0).name; }},
        {"TavraSDK.DailyStreakHistoryGET", "dailyStreak/history?limt=7", R"([{"day":4}])",
         [](auto& r) { return base::GeneralText(dynamic_cast<DailyStreakHistoryGET&>(r).list.at(0).day); }},
        {"TavraSDK.PiggyBankGet", "piggyBanks",
         R"({"krils":12.5,"items":[{"type":"avatar","attributes":{"avatar":{"id":"x"}}}]})",
         [](auto& r) { return dynamic_cast<PiggyBankGet&>(r).items.at(0).attributes.avatar.id; }},
        {"TavraSDK.PublicSettingsData", "settings/public", R"({"companyEmail":"help@y.app"})",
         [](auto& r) { return dynamic_cast<PublicSettingsData&>(r).companyEmail; }},
        {"TavraSDK.ShopDataList", "shop", R"({"products":[{"id":"s","newPrice":3}]})",
         [](auto& r) { return dynamic_cast<ShopDataList&>(r).products.at(0).id; }},
        {"TavraSDK.User", "Users/Me", R"({"id":"me","balance":40,"myGames":[{"name":"Y"}]})",
         [](auto& r) { return dynamic_cast<User&>(r).myGames.at(0).name; }},
    };
    std::vector<std::string> registered;
    for (const auto& entry : UserDataManager::DataRequests()) registered.push_back(entry->type().fullName);
    // More than the 18 cases listed above, so registering or removing a resource shows here even
    // if it has no case of its own.
    EXPECT_EQ(registered.size(), 23);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const base::TypeInfo* type = base::TypeRegistry::FindByFullName(c.type);
        ASSERT_TRUE(type);
        EXPECT_NE(std::ranges::find(registered, c.type), registered.end());
        // The server finds its answer by the path alone. The query is cut off here and compared
        // separately in the target below.
        const std::string bare = c.path.substr(0, c.path.find('?'));
        On(bare, {.body = c.answer});
        std::vector<std::string> seen;
        std::vector<const ServerDataBaseClass*> records;
        ASSERT_TRUE(UserDataManager::ListenForData(*type, nullptr,
                                                   [&](bool, const auto& record) { seen.push_back(c.read(*record)); }));
        UserDataManager::ListenForData(*type, nullptr, [&](bool, const auto&) {});
        UserDataManager::RefreshData(*type, 0, [&](bool success, const auto&) { EXPECT_TRUE(success); });
        Pump(0.5);
        // Two listeners and one refresh make a single request.
        ASSERT_EQ(Received(bare).size(), 1);
        EXPECT_EQ(Received(bare)[0].target, "/api/v1/" + c.path);
        // Lets enough time pass for the second refresh to be sent as well.
        Pump(31);
        UserDataManager::RefreshData(*type, 0);
        Pump(0.5);
        ASSERT_EQ(seen.size(), 2) << "every refresh reaches the listener";
        EXPECT_EQ(seen[0], seen[1]);
        // Two empty values would be equal too, so this shows that something was really read.
        EXPECT_FALSE(seen[0].empty());
        // Held while the second record is fetched: if it were freed first, the new one could get
        // the same address and the comparison would mean nothing.
        const auto first = UserDataManager::GetCurrentData(*type);
        EXPECT_NE(first.get(), UserDataManager::GetCurrentData(*type).get()) << "each reader gets its own record";
    }
}

TEST_F(RecordsTest, RafflesSayWhetherAndWhyThePlayerCannotEnter) {
    // A raffle with at most two entries that the server allows the player to enter, so that the
    // remaining reasons come from the player's side.
    const auto raffle = [](double price, double myEntries = 0) {
        RewardData data;
        data.price = price;
        data.canEnter = true;
        data.maxEntries = 2;
        data.myEntries = myEntries;
        return data;
    };
    // The reasons are tested in a fixed order: no sign-in, no email, too small a balance, too many
    // entries. Each step below removes one, and the next appears.
    EXPECT_EQ(raffle(100).Get_CantEnterString(), "Cannot Enter : Not Logged In");
    EXPECT_EQ(raffle(100).Get_ProgressPercentage(), 0);

    SignIn(R"({"balance":40})");
    EXPECT_EQ(raffle(100).Get_CantEnterString(), "Cannot Enter: No Email Provided");
    SignIn(R"({"balance":40,"primaryEmail":"a@b.c"})");
    // The user is fetched once more after a pause, because a refresh soon after another may be
    // refused.
    Pump(3);
    SignIn(R"({"balance":40,"primaryEmail":"a@b.c"})");
    // The balance of 40 against a price of 100 leaves 60 to go, and a progress of 0.4.
    EXPECT_EQ(raffle(100).Get_CantEnterString(), "You need 60 more KRIL to enter");
    EXPECT_FLOAT_EQ(raffle(100).Get_ProgressPercentage(), 0.4f);
    EXPECT_EQ(raffle(0).Get_ProgressPercentage(), 1) << "a free raffle divides by nothing";
    EXPECT_EQ(raffle(10).Get_CantEnterString(), "");
    // The price of 10 is covered by the balance, so what remains is the number of entries, 2 of 2.
    RewardData full = raffle(10, 2);
    full.canEnter = false;
    EXPECT_EQ(full.Get_CantEnterString(), "You\u2019ve reached the max number of entries");
    EXPECT_TRUE(full.Get_CantEnter_ForAnyReason());

    RewardData crowd;
    crowd.participants.resize(4);
    crowd.numOfParticipants = 10;
    EXPECT_TRUE(crowd.Get_HasManyParticipants());
    // Three participants count as shown, whatever the length of the list: 10 - 3 = 7, and not 10 -
    // 4.
    EXPECT_EQ(crowd.Get_ExtraParticipantsString(), "+7 Participants");
}

TEST_F(RecordsTest, ActiveRafflesAreUndrawnWithADrawDateAhead) {
    // The clock stands at 12:00 UTC. The second entry's 13:59 at +02:00 is 11:59 UTC and so
    // already past, although its digits look later. It is in neither list, since previous raffles
    // are the drawn ones, and neither is the entry whose date cannot be read.
    const auto list = ReadRecord<RewardDataList>(base::Json::parse(R"([
        {"id":"soon","drawDate":"2026-05-01T12:01:00Z"},
        {"id":"past","drawDate":"2026-05-01T13:59:00+02:00"},
        {"id":"drawn","drawDate":"2026-05-01T12:01:00Z","isDrawn":true},
        {"id":"bad","drawDate":"someday"}])"));
    std::vector<std::string> active, previous;
    for (const auto& r : list->ActiveRewards()) active.push_back(r.id);
    for (const auto& r : list->PreviousRewards()) previous.push_back(r.id);
    EXPECT_EQ(active, std::vector<std::string>{"soon"});
    EXPECT_EQ(previous, std::vector<std::string>{"drawn"});
}

TEST_F(RecordsTest, EnteringARaffleRaisesCompleteOnlyOnSuccessAndFetchesTheListLater) {
    // The same answer serves the POST that enters the raffle and the GETs that fetch the list.
    On("userRewards", {.body = "{}"});
    RewardData raffle;
    raffle.id = "r 1";
    // Both events append to one string, so the comparison checks their order as well as their
    // number.
    std::string events;
    raffle.SubscribeEvent_OnRewardEnteredStart([&](RewardData& r) { events += "start:" + r.id + " "; });
    raffle.SubscribeEvent_OnRewardEnteredComplete([&](RewardData&) { events += "complete "; });
    raffle.Post_EnterReward();
    Pump(1);
    EXPECT_EQ(events, "start:r 1 complete ");
    ASSERT_FALSE(Received("userRewards").empty());
    EXPECT_EQ(Received("userRewards")[0].method, "POST");
    EXPECT_EQ(Received("userRewards")[0].body, R"({"rewardId":"r 1","gameId":"g 1"})");
    ASSERT_FALSE(Host::events.empty());
    EXPECT_EQ(Host::events.back().first, "enter_reward");
    EXPECT_EQ(std::get<std::string>(Host::events.back().second.at("reward_id")), "r 1");
    // Counts the GETs apart from the POST, which goes to the same path.
    const auto gets = [&] {
        return std::ranges::count(Received("userRewards"), "GET", &::test::ReceivedRequest::method);
    };
    EXPECT_EQ(gets(), 1) << "the default refresh";
    Pump(3.5);
    EXPECT_EQ(gets(), 2) << "the list again, about 3 s after the answer";

    Pump(31);
    On("userRewards", {.status = 500});
    events.clear();
    raffle.Post_EnterReward();
    Pump(5);
    // The start event comes before the answer is known, so a failure leaves it without a matching
    // complete.
    EXPECT_EQ(events, "start:r 1 ");
}

TEST_F(RecordsTest, FractionalPrizeStatesAndTheirTexts) {
    const auto prize = [](std::string_view json) {
        return ReadRecord<UserFractionalPrizeList>(base::Json::parse(json));
    };
    // A prize without quests is in state 4. The lines after it show which test wins when several
    // apply.
    EXPECT_EQ(prize(R"({"order":0})")->Get_State(), 4);
    EXPECT_EQ(prize(R"({"order":0,"quests":[{"active":true}]})")->Get_State(), 0);
    // An order of 0 comes before canClaim: the same record with order 1 gives 3 on the next line.
    EXPECT_EQ(prize(R"({"order":0,"canClaim":true,"quests":[{"active":true}]})")->Get_State(), 0);
    EXPECT_EQ(prize(R"({"order":1,"canClaim":true,"quests":[{"active":true}]})")->Get_State(), 3);
    // The active quest is already completed, which is state 2: the next one can be unlocked.
    const auto unlock = prize(R"({"order":2,"quests":[{"completed":true},{"active":true,"completed":true}]})");
    EXPECT_EQ(unlock->Get_State(), 2);
    EXPECT_EQ(unlock->Get_UnlockNextMissionButtonString(), "Unlock Quest 3");
    EXPECT_EQ(unlock->Get_QuestProgressString(), "2/2 missions complete");
    const auto idle = prize(R"({"order":2,"quests":[{"order":3}]})");
    EXPECT_EQ(idle->Get_State(), 1);
    // Without an active quest the index is -1, and the texts use it as it is: mission -1, and -1 +
    // 1 = 0 for the quest to unlock.
    EXPECT_EQ(idle->currentQuestIndex(), -1);
    EXPECT_EQ(idle->Get_MissionCompleteString(), "Mission -1 Completed");
    EXPECT_EQ(idle->Get_UnlockNextMissionButtonString(), "Unlock Quest 0");

    const UserQuest& quest = idle->quests.at(0);
    EXPECT_EQ(quest.GetID(), "2");
    EXPECT_EQ(quest.Get_MissionNameString(), "Mission 3");
    EXPECT_EQ(quest.Get_TaskCompletionProgressString(), "0/0 tasks");
    // No tasks means zero divided by zero, which is NaN for floating-point numbers. It is unequal
    // even to itself, so isnan is needed here, and code that shows the progress has to expect it.
    EXPECT_TRUE(std::isnan(quest.Get_TaskProgressPercentage()));
    EXPECT_TRUE(std::isnan(prize("{}")->Get_QuestProgressPercentage()));
    // Without a completion time the date is the default one, and no error is raised.
    EXPECT_EQ(quest.CompletedDate(), base::DateTime());
    UserQuest done;
    done.completedAt = "2024-05-01T10:20:30.123Z";
    EXPECT_EQ(done.CompletedDate(), base::DateTime(2024, 5, 1, 10, 20, 30) + base::TimeSpan::FromSeconds(0.123));
}

TEST_F(RecordsTest, QuestActionsEncodeTheirIdsAndAClaimWithoutQuestsSendsNothing) {
    // The server sees the paths decoded; the targets show what was sent.
    On("userFractionalPrizes/completeTask/t/42", {.body = "{}"});
    On("userFractionalPrizes/claim/fp 1", {.body = "{}"});
    UserTask task;
    task.id = "t/42";
    task.CompleteTask();
    Pump(1);
    const auto completed = Received("userFractionalPrizes/completeTask/t/42");
    ASSERT_EQ(completed.size(), 1);
    // The slash inside the id is escaped, so the id stays one segment of the path instead of
    // becoming two.
    EXPECT_EQ(completed[0].target, "/api/v1/userFractionalPrizes/completeTask/t%2F42");
    EXPECT_EQ(completed[0].body, R"({"task":"UserTask","gameId":"g 1"})");

    UserFractionalPrizeList empty;
    // The id to claim is taken from a quest, so with no quests there is nothing to name and the
    // claim ends as a failure.
    empty.ClaimFractionalPrize();
    Pump(1);
    EXPECT_EQ(log.Count("Cliam Fractional Prize Success: False"), 1);
    auto prize = ReadRecord<UserFractionalPrizeList>(base::Json::parse(R"({"quests":[{"fractionalPrizeId":"fp 1"}]})"));
    prize->ClaimFractionalPrize();
    Pump(1);
    const auto claims = Received("userFractionalPrizes/claim/fp 1");
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].target, "/api/v1/userFractionalPrizes/claim/fp%201");
    // The path carries the id escaped as fp%201, while the body keeps the plain space.
    EXPECT_EQ(claims[0].body, R"({"fractionalPrizeID":"fp 1","gameId":"g 1"})");
}

TEST_F(RecordsTest, CountdownsRunFromWhenTheyWereSet) {
    DailyStreakObject day;
    // The value is in hours and counts from the moment it is set: 1.5 hours less 25 minutes is
    // 1:05. The text does not pad its numbers, hence 1:5:0.
    day.setTimeLeftCorrected(1.5);
    base::WallClock::Advance(base::TimeSpan::FromMinutes(25));
    EXPECT_EQ(day.GetTimeString(), "1:5:0");
    day.setTimeLeftCorrected(48);
    base::WallClock::Advance(base::TimeSpan::FromMinutes(30));
    EXPECT_EQ(day.GetTimeString(), "47:30:0") << "every hour, past a day too";

    On("userDailySpin/canSpin", {.body = R"({"canSpin":false,"timeLeft":2})"});
    UserDataManager::RefreshData<DailySpinCanSpin>();
    Pump(0.5);
    const auto spin = UserDataManager::GetCurrentData<DailySpinCanSpin>();
    base::WallClock::Advance(base::TimeSpan::FromMinutes(10));
    // Two hours less ten minutes. Unlike the streak's text, this one pads each part to two digits.
    EXPECT_EQ(spin->Get_TimeString(), "Wait For 01:50:00");
    // A refresh is due below one hour; exactly one hour is not enough yet.
    spin->timeLeft = 0.5;
    EXPECT_TRUE(spin->Get_ShouldRefresh());
    spin->timeLeft = 1;
    EXPECT_FALSE(spin->Get_ShouldRefresh());

    DailyStreakHistoryObject history;
    // Written with a Z, so that it is read back as UTC, the same clock it was taken from.
    history.updatedAt = base::DateTime::UtcNow().Format("yyyy-MM-dd'T'HH:mm:ss") + "Z";
    base::WallClock::Advance(base::TimeSpan::FromHours(23));
    EXPECT_FALSE(history.hasDayPassed());
    // 23 hours and another 2 make 25, one hour past the day.
    base::WallClock::Advance(base::TimeSpan::FromHours(2));
    EXPECT_TRUE(history.hasDayPassed());
}

TEST_F(RecordsTest, AStreakClaimIsSignedRaisesOnSuccessAndRefreshesEitherWay) {
    // The claim first asks for a key, then sends that key as the signature of its POST.
    On("dailyStreak/request", {.body = R"({"key":"k1"})"});
    On("dailyStreak", {.body = "[]"});
    DailyStreakData streak;
    int claimed = 0;
    streak.SubscribeOnClaimNew([&] { ++claimed; });
    streak.ClaimDailyStreak();
    Pump(1);
    const auto sent = Received("dailyStreak");
    // The claim's POST comes first and the GET that refreshes the streak second.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, R"({"signature":"k1","gameId":"g 1"})");
    EXPECT_EQ(sent[1].method, "GET");
    EXPECT_EQ(claimed, 1);
}

TEST_F(RecordsTest, ALootRollEchoesEvenAFailure) {
    On("rollLootBox", {.status = 500});
    UserDataManager::Post<ClaimLootRV_Post>();
    Pump(1);
    EXPECT_EQ(Received("rollLootBox").at(0).body, R"({"type":"lootRv","gameId":"g 1"})");
    // The roll failed, so there is no reward to report; the event is still sent, with empty texts
    // for its type and amount.
    ASSERT_EQ(Host::events.size(), 1);
    EXPECT_EQ(Host::events[0].first, "user_claimed_rv_loot");
    EXPECT_EQ(std::get<std::string>(Host::events[0].second.at("rewardtype")), "");
    EXPECT_EQ(std::get<std::string>(Host::events[0].second.at("rewardamount")), "");
}

TEST_F(RecordsTest, DailyVideoRewardsShowTheirStateAndClaimOnlyAfterAReward) {
    DailyRv entry;
    // At most two decimals, rounded, with no trailing zeros: 1.256 becomes 1.26, and 3 stays 3.
    for (const auto& [reward, text] :
         std::vector<std::pair<double, std::string>>{{2.5, "+2.5 XXX"}, {3, "+3 XXX"}, {1.256, "+1.26 XXX"}}) {
        entry.rvReward = reward;
        EXPECT_EQ(entry.Get_RewardAmountString(), text);
    }
    EXPECT_EQ(entry.Get_State(), -1);
    entry.claimed = true;
    EXPECT_EQ(entry.Get_State(), 3);
    Host::videoAvailable = false;
    EXPECT_EQ(entry.Get_State(), 4) << "the ad test comes before claimed";
    Host::videoAvailable = true;
    Bridge::ADS::AdManager::AssignHandler(nullptr);
    EXPECT_EQ(entry.Get_State(), 4) << "the process's ads bridge answers, not a fresh handler of the slot";
    // With no handler the claim must end at once. If it stayed marked as running, the entry would
    // be stuck in its claiming state.
    entry.Claim();
    EXPECT_FALSE(entry.Claiming()) << "no handler, no video";
    EXPECT_EQ(log.TakeErrors("The rewards ads bridge has no handler"), 1);
    Bridge::ADS::AdManager::AssignHandler(std::make_shared<Host>());

    // The video is shown but earns nothing, so the claim stops before it asks the server for a
    // key.
    Host::videoRewards = false;
    entry.Claim();
    Pump(1);
    EXPECT_FALSE(entry.Claiming());
    EXPECT_TRUE(server.Requests("/api/v1/dailyReward/request").empty());

    SignIn(R"({"balance":12})");
    Host::videoRewards = true;
    On("dailyReward/request", {.body = R"({"key":"k"})"});
    On("dailyReward", {.status = 500});
    On("fetchDailyRvData", {.body = "[]"});
    entry.Claim();
    // The video has been answered inside Claim, but the server has not, so the entry still counts
    // as being claimed.
    EXPECT_EQ(entry.Get_State(), 2);
    Pump(1);
    EXPECT_FALSE(entry.Claiming());
    EXPECT_EQ(Received("dailyReward").at(0).body, R"({"gameId":"g 1","signature":"k"})");
    // The list is fetched again about a second after the claim has ended, so it has not been asked
    // for yet.
    EXPECT_TRUE(Received("fetchDailyRvData").empty());
    Pump(1);
    EXPECT_EQ(Received("fetchDailyRvData").size(), 1) << "a failed claim still refreshes the list";
    EXPECT_TRUE(Host::events.empty()) << "no echo of a failure";

    Pump(30);
    On("dailyReward", {.body = R"({"rolledAmount":2.5})"});
    entry.Claim();
    Pump(1);
    ASSERT_EQ(Received("dailyReward").size(), 2);
    ASSERT_EQ(Host::events.size(), 1);
    EXPECT_EQ(Host::events[0].first, "user_rolled_daily_reward");
    // The total is the balance of the signed-in user and the rolled amount comes from the answer.
    // Both are sent as text.
    EXPECT_EQ(std::get<std::string>(Host::events[0].second.at("totalamount")), "12");
    EXPECT_EQ(std::get<std::string>(Host::events[0].second.at("rolledamount")), "2.5");
}

TEST_F(RecordsTest, TheOfferWallQueryEscapesItsValues) {
    const std::string path = EarnList().GetRequestURL();
    EXPECT_TRUE(path.starts_with("deals?country=")) << path;
    // Compares parts of the query, because the values in between, such as the country and the
    // advertising id, are not set by this test.
    EXPECT_NE(path.find("&limit=20&gameId=g%201&platform=android&pid=stavin_int&c=Yumora%20Snack%20Rush&af_siteid="),
              std::string::npos)
        << path;
    EXPECT_NE(path.find("&af_click_lookback=7&advertising_id="), std::string::npos) << path;
}

TEST_F(RecordsTest, DiscordMissionsMarkWhatThePlayerMayClaimAndRetryOnFailure) {
    // The statuses are matched to the events by id. Mission e1 has an unclaimed status, so
    // canClaim is switched on; e2 is already claimed; e9 belongs to no event and is ignored.
    On("discord/getUserMissions", {.body = R"({"discordEvents":[{"id":"e1"},{"id":"e2","canClaim":true}],
        "allUserMissions":[{"eventId":"e1","claimed":false},{"eventId":"e2","claimed":true},{"eventId":"e9"}]})"});
    const auto missions = EventData::GetDiscordEvents();
    Pump(1);
    ASSERT_TRUE(missions.isReady() && missions.result());
    const auto& events = *missions.result();
    ASSERT_EQ(events.size(), 2);
    EXPECT_TRUE(events[0].canClaim);
    EXPECT_FALSE(events[0].claimed);
    EXPECT_TRUE(events[1].canClaim) << "a claimed status leaves canClaim as answered";
    EXPECT_TRUE(events[1].claimed);
    EXPECT_EQ(Received("discord/getUserMissions")[0].body, R"({"gameId":"g 1"})");

    ConnectionManager::setConnectedApi(false);
    const auto failed = EventData::GetDiscordEvents();
    // With the connection off, the future is ready when the call returns and holds no list.
    EXPECT_TRUE(failed.isReady() && !failed.result()) << "a refusal answers at once";
    ConnectionManager::setConnectedApi(true);
    // Nothing is called again here: the failed fetch repeats itself a few seconds later, once the
    // connection is back.
    Pump(4.5);
    EXPECT_EQ(Received("discord/getUserMissions").size(), 2);
}

TEST_F(RecordsTest, CataloguesPickGamesByTypeAndPlayRecordsById) {
    const auto games = ReadRecord<AllGamesList>(
        base::Json::parse(R"({"games":[{"id":"n","type":"native"},{"id":"i","type":"instant"},{"type":"web"}]})"));
    ASSERT_EQ(games->NativeGames().size(), 1);
    EXPECT_EQ(games->NativeGames()[0].id, "n");
    // The web game belongs to neither the native nor the instant list.
    ASSERT_EQ(games->InstantGames().size(), 1);
    EXPECT_FALSE(games->games[0].Get_IsInstalled()) << "no play records stored";

    // The play record matches a game by its gameId n; its own id x plays no part. Game i has no
    // record, so it stays not installed.
    On("fetchUserGamePlayData", {.body = R"([{"id":"x","gameId":"n"}])"});
    UserDataManager::RefreshData<UserGameplayDataList>();
    Pump(0.5);
    EXPECT_TRUE(games->games[0].Get_IsInstalled());
    EXPECT_FALSE(games->games[1].Get_IsInstalled());
    EXPECT_EQ(games->games[0].Get_GIFOrImageURL(), "");

    const auto offer = ReadRecord<EarnItem>(base::Json::parse(R"({"id":"d","amount":5})"));
    // A field missing from the answer leaves an empty list and does not make reading fail.
    EXPECT_TRUE(offer->countries.empty());
    const auto settings =
        ReadRecord<PublicSettingsData>(base::Json::parse(R"({"dailyCoinOptions":[{"reward":5},{"reward":10.5}]})"));
    EXPECT_EQ(settings->CoinOptions(), (std::vector<float>{5, 10.5f}));
}

TEST_F(RecordsTest, TheUsersRateLimitDependsOnTheSignIn) {
    On("Users/Me", {.body = "{}"});
    GoOnline(false);
    // Two refreshes a tenth of a second apart both go out here.
    for (int i = 0; i < 2; ++i) {
        UserDataManager::RefreshData<User>(0, nullptr, nullptr, false);
        Pump(0.1);
    }
    Pump(1.5);
    EXPECT_EQ(Received("Users/Me").size(), 2);
    GoOnline(true);
    Pump(1);
    for (int i = 0; i < 2; ++i) {
        UserDataManager::RefreshData<User>();
        Pump(0.1);
    }
    Pump(1.5);
    // After GoOnline(true) the total rises by just one, from 2 to 3, although two more refreshes
    // were asked for: the quick repeat is refused.
    EXPECT_EQ(Received("Users/Me").size(), 3);
}

}  // namespace
}  // namespace TavraSDK
