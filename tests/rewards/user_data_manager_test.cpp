/*
 * Drives UserDataManager against a test server and checks both ends: the requests that arrive
 * there and the records, callbacks and log lines that come back. A test first puts its answers in
 * place with On or Answer, then starts a refresh, post or get, and lets time run with Pump, since
 * requests go out and answers land only while time is pumped. The manager's functions are static,
 * so the entries, stored answers and listeners are shared by all calls within a test. Tests that
 * expect a second request to one path pump 31 s in between.
 */
#include "rewards/data/user_data_manager.h"

#include "base/main_queue.h"
#include "rewards/data/data_listener.h"
#include "rewards/data/records/account_records.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/rewards_test.h"
#include "rewards/settings/tavra_settings.h"
#include "sdk/advertising_id.h"

namespace TavraSDK::API {
namespace {

using ::test::Reply;

// A get that is registered as a type but has no entry in UserDataManager::DataRequests(), which
// sets it apart from the resources that can be refreshed and listened to.
struct Unlisted : ServerGet {
    std::string GetRequestURL() const override { return "unlisted"; }
};

// Its own body is an empty object, so every field that reaches the server was added on the way
// out: first the signature, then the game id.
struct Signed_Post : ServerPostSigned {
    std::string GetRequestURL() const override { return "dailyStreak"; }
    base::Json GetRequestBody() override { return base::Json::object(); }
};

/// Shows the linking page's address, as a screen would.
class LinkView : public ServerDataListener<LinkAccountFacebook> {
public:
    std::string shown;

protected:
    void OnFirstLoad(const base::Shared<LinkAccountFacebook>& data) override {
        shown += "first:" + data->link_url + " ";
    }
    void OnRefresh(const base::Shared<LinkAccountFacebook>& data) override { shown += data->link_url + " "; }
};

// The fixture leaves each test online, with a settings asset whose game id is g1. That is the
// gameId the expected bodies carry, unless a test changes the setting.
class UserDataManagerTest : public test::RewardsTest {
protected:
    UserDataManagerTest() {
        // The signer of Signed_Post is a template instance of its own, so it needs its own
        // registration next to the post.
        base::Register<Unlisted, Signed_Post, LinkView, ServerGetSigner<Signed_Post>>();
        WriteAsset("TavraSDK/TavraSettings.yaml", "TavraSettings: {gameID: g1}");
        GoOnline();
    }

    // The link is pasted into the JSON text without escaping, so it must hold no quote or
    // backslash.
    void Answer(const std::string& link) { On("auth/facebook", {.body = R"({"link_url":")" + link + R"("})"}); }
};

// Pins the list of entries, then shows what happens to a type that is not on it: queries return
// false and a refresh does nothing.
TEST_F(UserDataManagerTest, TheRegistryHoldsTheRegisteredResourcesInOrder) {
    std::vector<std::string> names;
    for (const auto& entry : UserDataManager::DataRequests()) names.push_back(entry->name());
    // Whole vectors are compared, so an entry added, removed or moved fails here, and this list
    // has to change along with the registry.
    EXPECT_EQ(names, (std::vector<std::string>{"AllGamesList",
                                               "FAQList",
                                               "LootBoxList",
                                               "DailySpinCanSpin",
                                               "DailyStreakData",
                                               "GooglePlayGet",
                                               "GooglePlayTestGet",
                                               "LinkAccountFacebook",
                                               "LinkAccountGmail",
                                               "UserGameplayDataList",
                                               "DailyRvList",
                                               "EarnList",
                                               "FractionalPrizeList",
                                               "RewardDataList",
                                               "UserFractionalPrizeList",
                                               "AvatarGet",
                                               "AvatarGetCurrent",
                                               "AvatarGetUser",
                                               "DailyStreakHistoryGET",
                                               "PiggyBankGet",
                                               "PublicSettingsData",
                                               "ShopDataList",
                                               "User"}));
    EXPECT_FALSE(UserDataManager::HasData<Unlisted>());
    // A refused listener is reported by the return value alone; the callback would fail the test
    // if it ran.
    EXPECT_FALSE(UserDataManager::ListenForData<Unlisted>(nullptr, [](bool, auto) { FAIL(); }));
    bool called = false;
    // The callback of a refresh for an unlisted type is dropped, not called with a failure. Code
    // that waits for that callback would wait forever, and no request reaches the server either.
    UserDataManager::RefreshData<Unlisted>(0, [&](bool, auto) { called = true; });
    Pump(1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.Requests("/api/v1/unlisted").empty());
}

// Follows one resource through a success and a failure. Two listeners and the refresh's own
// callback write to one string, a, b, and r or x, so the order and the number of calls can be read
// off it.
TEST_F(UserDataManagerTest, AnAnswerReachesEveryListenerWithARecordOfItsOwn) {
    Answer("https://one");
    std::vector<base::Shared<LinkAccountFacebook>> seen;
    std::string order;
    EXPECT_TRUE(UserDataManager::ListenForData<LinkAccountFacebook>(nullptr, [&](bool, auto record) {
        order += 'a';
        seen.push_back(record);
    }));
    EXPECT_TRUE(UserDataManager::ListenForData<LinkAccountFacebook>(nullptr, [&](bool, auto record) {
        order += 'b';
        seen.push_back(record);
    }));
    // The first argument is a delay in seconds: after 0.05 s nothing may have been sent, and 0.5 s
    // later the request has gone out and been answered.
    UserDataManager::RefreshData<LinkAccountFacebook>(0.1f, [&](bool success, auto record) {
        order += success ? 'r' : 'x';
        seen.push_back(record);
    });
    Pump(0.05);
    EXPECT_TRUE(Received("auth/facebook").empty());
    Pump(0.5);
    // Three receivers share a single request.
    EXPECT_EQ(Received("auth/facebook").size(), 1);
    // Listeners run in the order they were added, and the refresh's own callback comes after them.
    EXPECT_EQ(order, "abr");
    ASSERT_EQ(seen.size(), 3);
    // These compare pointers, not contents. Each receiver holds a different object, so a change
    // one makes to its record does not show up in its neighbour's.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_EQ(seen[2]->link_url, "https://one");

    // No time is pumped between adding this listener and the check, so the stored record has to
    // arrive inside the ListenForData call itself.
    bool late = false;
    UserDataManager::ListenForData<LinkAccountFacebook>(
        nullptr, [&](bool, auto record) { late = record->link_url == "https://one"; });
    EXPECT_TRUE(late) << "a stored answer is delivered at once";

    On("auth/facebook", {.status = 500});
    Pump(31);
    // A failed refresh tells its own callback, with success false and a null record. A callback
    // must therefore test one of the two before it reads a field.
    UserDataManager::RefreshData<LinkAccountFacebook>(0, [&](bool success, auto record) {
        order += success ? 'r' : 'x';
        EXPECT_FALSE(record);
    });
    Pump(0.5);
    EXPECT_EQ(order, "abrx") << "failures reach no listener";
    // The failure does not clear what was stored, so a screen can go on showing the last good
    // answer.
    EXPECT_EQ(UserDataManager::GetCurrentData<LinkAccountFacebook>()->link_url, "https://one");
}

// 200 KB nested 100,000 deep parse well, but copying or dropping such a document would overflow the stack.
TEST_F(UserDataManagerTest, AnAnswerNestedPastAnyRealOneIsRefusedAndTheLastOneStays) {
    Answer("https://one");
    UserDataManager::RefreshData<LinkAccountFacebook>(0);
    Pump(0.5);
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    On("auth/facebook", {.body = R"({"link_url":"https://two","more":)" + deep + "}"});
    Pump(31);
    // Starts out empty, so the comparison with false below tells a callback that reported failure
    // from one that was not called.
    std::optional<bool> answered;
    UserDataManager::RefreshData<LinkAccountFacebook>(0, [&](bool success, auto record) {
        answered = success;
        EXPECT_FALSE(record);
    });
    Pump(0.5);
    // The second request did go out, which makes the refusal one of the answer and not of the
    // refresh.
    ASSERT_EQ(Received("auth/facebook").size(), 2);
    EXPECT_EQ(answered, false);
    EXPECT_EQ(UserDataManager::GetCurrentData<LinkAccountFacebook>()->link_url, "https://one");
    // The server answered 200, so the status cannot be what turned the answer into a failure; the
    // log names the body as the reason.
    EXPECT_EQ(log.Count("A rewards answer with status 200 is not JSON"), 1);
}

// The query passed to the first refresh stays with the resource: the second refresh passes none
// and still asks for the same target.
TEST_F(UserDataManagerTest, AQueryGivenOnceIsUsedAgain) {
    On("auth/google", {.body = "{}"});
    auto query = base::MakeShared<GooglePlayQuery>();
    // The space is there to show the escaping: "c 1" leaves as code=c%201.
    query->code = "c 1";
    query->gameId = "g1";
    UserDataManager::RefreshData<LinkAccountGmail>(0, nullptr, query);
    Pump(31);
    UserDataManager::RefreshData<LinkAccountGmail>(0);
    Pump(0.5);
    const auto received = Received("auth/google");
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].target, "/api/v1/auth/google?code=c%201&gameId=g1");
    EXPECT_EQ(received[1].target, received[0].target);
}

// Shows the three cases for gameId in a post's body: the post has the field itself, it lacks it
// and gets it appended, or it has switched the addition off.
TEST_F(UserDataManagerTest, PostsGetTheGameIdUnlessTheyHaveOneOrSwitchedItOff) {
    for (const char* path : {"auth/googlePlay", "linking/email", "auth/login"}) On(path, {.body = "{}"});
    // The empty second argument arrives as integrityToken, and false as the third one picks the
    // path auth/googlePlay. With true the same post goes to auth/googlePlay/integrity.
    UserDataManager::Post<OV_Login_Post>(base::MakeShared<OV_Login_Post>("code", "", false));
    UserDataManager::Post<LinkEmail_Post>(base::MakeShared<LinkEmail_Post>("a@b.c"));
    auto off = base::MakeShared<FirebaseAuth_Post>("id-token", true);
    // Has to be called before the post is handed over; the body then arrives with the token only.
    off->DontUseGameID();
    bool answered = false;
    // The second template argument is the type that the answer is read into. An answer of "{}"
    // still counts as a success and gives a record that is not null.
    UserDataManager::Post<FirebaseAuth_Post, OV_Login_Response>(
        off, [&](bool success, auto record) { answered = success && record; });
    Pump(2);
    // The gameId sits between the post's other fields here because the post wrote it itself. In
    // the email's body below it comes last, where the manager appends it.
    EXPECT_EQ(Received("auth/googlePlay").back().body, R"({"code":"code","gameId":"g1","integrityToken":""})");
    EXPECT_EQ(Received("linking/email").back().body, R"({"email":"a@b.c","gameId":"g1"})");
    EXPECT_EQ(Received("auth/login").back().body, R"({"token":"id-token"})");
    EXPECT_TRUE(answered);
}

// Checks which path each sign-in post takes and when its game id is read. The setting changes from
// g1 to g2 between making the first post and sending it, so the two moments can be told apart.
TEST_F(UserDataManagerTest, SignInPostsChooseTheirPathAndKeepTheirOwnValues) {
    for (const char* path : {"auth/googlePlay", "auth/googlePlay/integrity", "users/refreshToken", "auth/link",
                             "requestWalletLink", "redeem/verify"}) {
        On(path, {.body = "{}"});
    }
    // Made while the setting is still g1 and sent after it has become g2. Its body keeps g1, since
    // the constructor reads the id; the same post made after the change carries g2.
    auto login = base::MakeShared<OV_Login_Post>("code-1", "integrity-1", true);
    Settings::TavraSettings::instance()->gameID = "g2";
    UserDataManager::Post<OV_Login_Post>(login);
    UserDataManager::Post<OV_Login_Post>(base::MakeShared<OV_Login_Post>("code-1", "integrity-1", false));
    Auth::PlayerAPI::setRefreshToken("");
    UserDataManager::Post<RefreshAccessToken_Post>();
    // False as the second argument sends the id token to auth/link; true sends it to auth/login,
    // as in the test above.
    UserDataManager::Post<FirebaseAuth_Post>(base::MakeShared<FirebaseAuth_Post>("id-token", false));
    UserDataManager::Post<RequestWalletLink_Post>(base::MakeShared<RequestWalletLink_Post>("a@b.c"));
    UserDataManager::Post<RedeemCode_Post>(base::MakeShared<RedeemCode_Post>("R-1"));
    Pump(4);

    const std::string loginBody = R"({"code":"code-1","gameId":"g1","integrityToken":"integrity-1"})";
    EXPECT_EQ(Received("auth/googlePlay/integrity").back().body, loginBody) << "the game id it was made with";
    EXPECT_EQ(Received("auth/googlePlay").back().body,
              R"({"code":"code-1","gameId":"g2","integrityToken":"integrity-1"})");
    EXPECT_EQ(Received("users/refreshToken").back().body, R"({"refreshToken":"","gameId":"g2"})");
    EXPECT_EQ(Received("auth/link").back().body, R"({"token":"id-token","gameId":"g2"})");
    EXPECT_EQ(Received("requestWalletLink").back().body, R"({"email":"a@b.c","gameId":"g2"})");
    EXPECT_EQ(Received("redeem/verify").back().body, R"({"code":"R-1","gameId":"g2"})");

    RedirectLinkQuery redirect;
    redirect.redirect_link = "yumora://rewards/google";
    redirect.userId = "u 1";
    // The link's colon and slashes come out unchanged, while the space in the user id becomes %20.
    EXPECT_EQ(redirect.GetAsUrl(), "redirect_link=yumora://rewards/google&userId=u%201");
}

// A signed post makes two requests: a get to its path plus "/request" for the key, then the post
// with that key as its signature.
TEST_F(UserDataManagerTest, ASignedPostFetchesItsKeyFirstAndGoesOutEvenWithout) {
    On("dailyStreak/request", {.body = R"({"key":"k-123"})"});
    On("dailyStreak", {.body = "{}"});
    bool success = false;
    UserDataManager::Post<Signed_Post>([&](bool ok, const base::Json&) { success = ok; });
    Pump(2);
    EXPECT_TRUE(success);
    // The body starts as {}, gains the key from the first answer and then the game id.
    EXPECT_EQ(Received("dailyStreak").back().body, R"({"signature":"k-123","gameId":"g1"})");

    On("dailyStreak/request", {.status = 500});
    Pump(31);
    UserDataManager::Post<Signed_Post>();
    Pump(2);
    ASSERT_EQ(Received("dailyStreak").size(), 2);
    // Without a key the post is not held back: the signature field stays in the body, as null, and
    // the decision is left to the server.
    EXPECT_EQ(Received("dailyStreak").back().body, R"({"signature":null,"gameId":"g1"})");
}

// Two subjects in one test: a one-off Get works while the API counts as unreachable and nobody is
// signed in, and answers that carry tokens or keys do not reach the log.
TEST_F(UserDataManagerTest, OneOffGetsPassTheGatesAndTokenAnswersStayOutOfTheLog) {
    WriteAsset("TavraSDK/TavraSettings.yaml", "TavraSettings: {gameID: g1, debugMode: true}");
    ConnectionManager::setConnectedApi(false);
    Auth::PlayerAPI::setLoggedIn(false);
    On("auth/googlePlay/test", {.body = R"({"accessToken":"access-1","refreshToken":"refresh-1"})"});
    base::Json answer;
    // Hands over the parsed JSON as it is, with no record type in between, so the caller looks up
    // the fields by name.
    UserDataManager::Get<GooglePlayTestGet>([&](bool, const base::Json& json) { answer = json; });
    Pump(1);
    EXPECT_EQ(answer["accessToken"], "access-1");

    // Opens the connection and login again before the refreshes, as only the one-off Get above is
    // shown to work without them.
    GoOnline();
    On("auth/googlePlay", {.body = R"({"accessToken":"access-2"})"});
    Answer("https://page");
    UserDataManager::RefreshData<GooglePlayGet>();
    UserDataManager::RefreshData<LinkAccountFacebook>();
    Pump(2);
    EXPECT_EQ(UserDataManager::GetCurrentData<GooglePlayGet>()->accessToken, "access-2");
    // Three answers have come in by now: the test get, the sign-in get and the linking page. Only
    // the last is logged, so the prefix appears once.
    EXPECT_EQ(log.Count("got data: "), 1);
    EXPECT_EQ(log.Count("https://page"), 1);
    for (const char* secret : {"access-1", "refresh-1", "access-2"}) EXPECT_EQ(log.Count(secret), 0) << secret;

    On("dailyStreak/request", {.body = R"({"key":"k-secret"})"});
    On("dailyStreak", {.body = "{}"});
    UserDataManager::Post<Signed_Post>();
    Pump(2);
    // The masking touches the log line alone: the post still carries the real key, while the log
    // shows "(hidden)" in its place.
    EXPECT_EQ(Received("dailyStreak").back().body, R"({"signature":"k-secret","gameId":"g1"})");
    EXPECT_EQ(log.Count("got data: {\"key\":\"(hidden)\"}"), 1);
    EXPECT_EQ(log.Count("k-secret"), 0);
}

// Covers a reset while a refresh is still on its way, with no time pumped between the two calls.
TEST_F(UserDataManagerTest, ReInitializingForgetsAnswersAndLetsThoseInFlightLand) {
    Answer("https://one");
    int delivered = 0;
    UserDataManager::ListenForData<LinkAccountFacebook>(nullptr, [&](bool, auto) { ++delivered; });
    UserDataManager::RefreshData<LinkAccountFacebook>();
    UserDataManager::ReInitialize();
    Pump(1);
    EXPECT_EQ(delivered, 1) << "the old entry got its answer";
    // The answer went to the entry that asked for it. The new entry has seen nothing, so it
    // reports no data although a listener was just served.
    EXPECT_FALSE(UserDataManager::HasData<LinkAccountFacebook>());
}

// Follows two listeners, one made before the first answer and one after it, through switching off
// and on, destruction and a second answer.
TEST_F(UserDataManagerTest, AListenerShowsItsResourceWhileItLives) {
    Answer("https://one");
    AddObjects("Early: {LinkView: {}}");
    Step();
    const auto early = Get<LinkView>("Early");
    EXPECT_EQ(early->shown, "");
    UserDataManager::RefreshData<LinkAccountFacebook>();
    Pump(1);
    EXPECT_EQ(early->shown, "first:https://one https://one ");

    // RefreshOnEnable is switched off for this one only; the toggling below shows the difference.
    AddObjects("Late: {LinkView: {RefreshOnEnable: false}}");
    Step();
    const auto late = Get<LinkView>("Late");
    // Three links from two deliveries: the first calls OnFirstLoad and OnRefresh, the second
    // OnRefresh alone.
    EXPECT_EQ(late->shown, "first:https://one https://one https://one ") << "the stored answer, twice";
    // No time is pumped while both are switched off and on, so anything new could only come from
    // the stored answer. Late adds nothing; Early ends with three links, one more than after its
    // first answer.
    late->object().SetActive(false);
    late->object().SetActive(true);
    early->object().SetActive(false);
    early->object().SetActive(true);
    EXPECT_EQ(late->shown, "first:https://one https://one https://one ");
    EXPECT_EQ(early->shown, "first:https://one https://one https://one ");

    // With Late gone, the next answer must still reach Early. It arrives without "first:", since a
    // new answer does not start the listener over.
    late->object().Destroy();
    Step();
    Answer("https://two");
    Pump(31);
    UserDataManager::RefreshData<LinkAccountFacebook>();
    Pump(1);
    EXPECT_EQ(early->shown, "first:https://one https://one https://one https://two ");
}

/// A device that answers its advertising id on a later frame, as a phone does, or never.
struct Device : base::Object, sdk::IAdvertisingId {
    // Registers itself as the provider of the advertising id, so it has to outlive the requests
    // that ask for it. The tests declare it first and keep it to their end.
    explicit Device(bool answers) : answers(answers) { sdk::Provide<sdk::IAdvertisingId>(this); }
    void FetchAdvertisingIdInfo(base::Action<sdk::AdvertisingIdAnswer> received) override {
        ++asked;
        // Captures the callback by value, because the queued call runs after this method has
        // returned. Answering directly instead would not exercise the waiting.
        if (answers) base::MainQueue::Post([received] { received({.isLimitAdTrackingEnabled = false, .id = "ad-1"}); });
    }
    bool answers;
    // Counts every question, including those that get no answer.
    int asked = 0;
};

// Two refreshes, a single question to the device: the path built with the id is kept for the
// second request.
TEST_F(UserDataManagerTest, TheOfferWallKeepsAPathThatCarriesTheAdvertisingId) {
    Device device(true);
    On("deals", {.body = R"({"deals":[]})"});
    UserDataManager::RefreshData<EarnList>(0);
    Pump(1);
    Pump(31);
    UserDataManager::RefreshData<EarnList>(0);
    Pump(1);
    const auto received = Received("deals");
    ASSERT_EQ(received.size(), 2);
    // Compares the end of the target, so the id must be the last parameter, whatever stands before
    // it.
    EXPECT_TRUE(received[0].target.ends_with("&advertising_id=ad-1")) << received[0].target;
    EXPECT_EQ(received[1].target, received[0].target);
    EXPECT_EQ(device.asked, 1) << "asked once a run";
}

// The wait for the id has a limit between 4 s and 6 s: nothing is sent after the first pump, and
// the request has gone out by the end of the second.
TEST_F(UserDataManagerTest, TheOfferWallWaitsAWhileForADeviceThatNeverAnswers) {
    Device device(false);
    On("deals", {.body = R"({"deals":[]})"});
    UserDataManager::RefreshData<EarnList>(0);
    Pump(4);
    EXPECT_TRUE(Received("deals").empty()) << "still waiting for the id";
    Pump(2);
    const auto received = Received("deals");
    ASSERT_EQ(received.size(), 1);
    // The parameter stays in the path with nothing after the equals sign, so the offers load even
    // without an id.
    EXPECT_TRUE(received[0].target.ends_with("&advertising_id=")) << received[0].target;
}

}  // namespace
}  // namespace TavraSDK::API
