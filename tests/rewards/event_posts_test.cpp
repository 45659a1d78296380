/*
 * Checks the exact bodies that event, session and reward posts send, the pause between events, and
 * the texts read from a session's answer. The fixture takes the game online and gives every path
 * an answer, then a test posts through the data manager, pumps time so that the requests go out,
 * and compares the last body as text. Comparing text and not parsed JSON makes the order of fields
 * and the quoting of values part of the check.
 */
#include "rewards/data/event_posts.h"

#include "device/preferences.h"
#include "rewards/data/record_reading.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/rewards_test.h"

namespace {

using TavraSDK::API::ReadRecord;
using TavraSDK::API::UserDataManager;

/// A value that an event carries as the JSON text of its parameters.
struct Score {
    // Names the field for the conversion to JSON; the typed event below is sent through it.
    static void Describe(base::TypeBuilder<Score>& type) { type.Field("points", &Score::points); }
    int points = 40;
};

class EventPostsTest : public TavraSDK::test::RewardsTest {
protected:
    EventPostsTest() {
        WriteAsset("TavraSDK/TavraSettings.yaml", "TavraSettings: {gameID: g1}");
        GoOnline();
        for (const char* path : {"userEvents", "updatePlayTime", "userSession/start", "userSession/end", "earn",
                                 "getOfferwallReward", "TestPost"}) {
            On(path, {.body = "{}"});
        }
        // Earning takes two requests: the key from this answer has to come back as the signature
        // of the post to earn.
        On("earn/request", {.body = R"({"key":"k-9"})"});
    }

    /// The body of the last post to `path`, as the server got it.
    std::string Body(const std::string& path) const {
        const auto received = Received(path);
        // A path without a post gives a text that no body equals, so the failed comparison says
        // plainly what happened.
        return received.empty() ? "(nothing)" : received.back().body;
    }

    // Its id differs from the one in the settings, so a body shows which of the two was used.
    static TavraSDK::GameData OtherGame() {
        TavraSDK::GameData game;
        game.id = "game-7";
        game.name = "Pond";
        return game;
    }
};

TEST_F(EventPostsTest, EachPostSendsItsFieldsInTheirOrder) {
    // The saved score is what the play time post sends along with the game's id.
    device::Preferences::SetInt("TavraSDK.leaderboardScore", 12);
    UserDataManager::Post<FireEvent_Post>(base::MakeShared<FireEvent_Post>(
        FireEvent_Post::EventType::PLAY_NATIVE_GAME,
        sdk::EventParameters{{"reason", "x"}, {"count", 3}, {"share", 1.5}, {"big", int64_t{1} << 40}}, true));
    UserDataManager::Post<UpdateGameTime_Post>();
    UserDataManager::Post<UserSession_Post>(
        base::MakeShared<UserSession_Post>(OtherGame(), UserSession_Post::UserSessionState::End));
    UserDataManager::Post<EarnCoins_Post>();
    UserDataManager::Post<OfferwallReward_Post>(base::MakeShared<OfferwallReward_Post>(OtherGame()));
    UserDataManager::Post<ServerPostPublicFieldsTests>();
    Pump(5);

    // The int stays a number, while the fraction and the 64-bit value go as text; 1 shifted left
    // by 40 is 1099511627776. The settings' game id comes before the event's own parameters.
    EXPECT_EQ(Body("userEvents"),
              R"({"type":"PLAY_NATIVE_GAME","parameters":{"gameId":"g1","reason":"x","count":3,"share":"1.5",)"
              R"("big":"1099511627776"},"category":"discord"})");
    EXPECT_EQ(Body("updatePlayTime"), R"({"gameId":"g1","score":12})");
    EXPECT_EQ(Body("userSession/end"), R"({"gameId":"game-7"})") << "the played game's id, not the settings' one";
    EXPECT_TRUE(Received("userSession/start").empty());
    EXPECT_EQ(Body("earn"), R"({"gameId":"g1","signature":"k-9"})");
    EXPECT_EQ(Body("getOfferwallReward"), R"({"gameId":"game-7"})");
    // Default values are sent as well, with the numbers as text.
    EXPECT_EQ(Body("TestPost"), R"({"intValue":"0","StringValue":"","floatValue":"0","gameId":"g1"})");
}

TEST_F(EventPostsTest, EventDataOverridesTheGameIdInPlaceAndATypedValueIsSentAsItsText) {
    UserDataManager::Post<FireEvent_Post>(base::MakeShared<FireEvent_Post>(
        FireEvent_Post::EventType::JOIN_TWITTER, sdk::EventParameters{{"on", true}, {"gameId", "mine"}}, false));
    Pump(2);
    // The event's own gameId replaces the value but keeps the first place, although it was given
    // after the other parameter. A bool becomes the text True.
    EXPECT_EQ(Body("userEvents"),
              R"({"type":"JOIN_TWITTER","parameters":{"gameId":"mine","on":"True"},"category":"discord"})");

    // Passes the thirty seconds in which a further event would be dropped.
    Pump(31);
    UserDataManager::Post<FireEventPost<Score>>(
        base::MakeShared<FireEventPost<Score>>(FireEvent_Post::EventType::PLAY_NATIVE_GAME, Score{}));
    Pump(2);
    // The parameters are one string with escaped JSON inside, not a nested object, and no game id
    // is added to them.
    EXPECT_EQ(Body("userEvents"), R"({"type":"PLAY_NATIVE_GAME","parameters":"{\"points\":40}","category":"discord"})");
}

TEST_F(EventPostsTest, AnEventWithinThirtySecondsOfTheLastIsLost) {
    const auto post = [] {
        UserDataManager::Post<FireEvent_Post>(base::MakeShared<FireEvent_Post>(
            FireEvent_Post::EventType::PLAY_NATIVE_GAME, sdk::EventParameters{}, false));
    };
    post();
    Pump(10);
    post();
    Pump(10);
    EXPECT_EQ(Received("userEvents").size(), 1);
    // Now 31 seconds have passed since the first event but only 21 since the dropped one, so the
    // third gets through only if a dropped event does not restart the wait.
    Pump(11);
    post();
    Pump(2);
    EXPECT_EQ(Received("userEvents").size(), 2);
}

TEST_F(EventPostsTest, ASessionsEndNamesItsGameOrAnInstantOne) {
    const auto read = [](const char* answer) { return ReadRecord<UserSessionEnd_Response>(base::Json::parse(answer)); };
    const auto withGame = read(R"({"playTime":12.5,"pointsEarned":3.456,"game":{"id":"game-7","name":"Pond"}})");
    EXPECT_EQ(withGame->Get_GameNameString(), "Pond");
    EXPECT_EQ(withGame->Get_PlayTimeString(), "12.5 minutes");
    // Points are rounded to two decimals, while the play time keeps its fraction and shows none
    // when it is whole.
    EXPECT_EQ(withGame->Get_PointEarnedString(), "3.46");

    const auto instant = read(R"({"playTime":3,"game":null})");
    EXPECT_EQ(instant->Get_GameNameString(), "Instant Game");
    EXPECT_EQ(instant->Get_PlayTimeString(), "3 minutes");
    // The answer had no points at all, which reads as zero and not as an error.
    EXPECT_EQ(instant->Get_PointEarnedString(), "0");
    // A game record without a name gives an empty text; only a missing record or one of the wrong
    // kind makes it an instant game.
    EXPECT_EQ(read(R"({"game":{"id":"game-7"}})")->Get_GameNameString(), "") << "a game without a name";
    EXPECT_EQ(read(R"({"game":"Pond"})")->Get_GameNameString(), "Instant Game") << "no game record";
}

}  // namespace
