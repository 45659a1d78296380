/*
 * Places display components in small scenes and checks what they put into the label, slider,
 * button or object they serve. A record reaches a display by one of two routes: a refresh of the
 * record class that the scene names, answered by the test server, or a direct Refresh call with a
 * record in hand. The fixture writes the settings and goes online before a test adds objects or
 * asks for data.
 */
#include "rewards/data/server_data_display.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "rewards/data/event_posts.h"
#include "rewards/data/record_reading.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/records/game_records.h"
#include "rewards/data/records/quest_records.h"
#include "rewards/rewards_test.h"

namespace TavraSDK::API {
namespace {

class ServerDataDisplayTest : public test::RewardsTest {
protected:
    ServerDataDisplayTest() {
        WriteAsset("TavraSDK/TavraSettings.yaml", "TavraSettings: {gameID: g1}");
        GoOnline();
    }

    // Returns a copy, so a text read earlier does not change with a later refresh.
    static std::string Text(std::string_view path) { return Get<engine::Label>(path)->text; }
};

TEST_F(ServerDataDisplayTest, SceneDataShowsAResourcesTextsAndFlagsOnEachAnswer) {
    On("Users/Me", {.body = R"({"id":"u1","balance":1234.5,"primaryEmail":"","role":"USER"})"});
    // The target path starts at NoEmail itself, so ../Warning is its sibling. That flag display
    // switches another object on or off and needs no Label.
    AddObjects(R"(
Screen:
  Canvas: {}
  children:
    Balance: {Label: {}, ServerDataDisplay: {record: TavraSDK.User, operation: Get_Balance}}
    Email: {Label: {}, ServerDataDisplay: {record: TavraSDK.User, operation: Get_ActiveEmail}}
    NoEmail: {ServerDataDisplay: {record: TavraSDK.User, operation: Get_HasActiveEmail, target: ../Warning}}
    Warning: {}
)");
    Step();
    EXPECT_EQ(Text("Screen/Balance"), "") << "nothing before the first answer";

    UserDataManager::RefreshData<User>();
    Pump(1);
    EXPECT_EQ(Text("Screen/Balance"), "1234.5");
    EXPECT_EQ(Text("Screen/Email"), "");
    EXPECT_FALSE(Object("Screen/Warning")->activeSelf());

    On("Users/Me", {.body = R"({"id":"u1","balance":7,"primaryEmail":"a@b.c","role":"USER"})"});
    // A refresh too soon after the last one for the same record is not sent, so time has to pass
    // before the new answer can be fetched.
    Pump(3);
    UserDataManager::RefreshData<User>();
    Pump(1);
    EXPECT_EQ(Text("Screen/Balance"), "7");
    EXPECT_EQ(Text("Screen/Email"), "a@b.c");
    EXPECT_TRUE(Object("Screen/Warning")->activeSelf());

    AddObjects("Late: {Label: {}, ServerDataDisplay: {record: TavraSDK.User, operation: Get_ActiveEmail}}");
    Step();
    EXPECT_EQ(Text("Late"), "a@b.c") << "a display made later shows the stored answer at once";
}

TEST_F(ServerDataDisplayTest, ARowShowsTheRecordItIsGivenAndComponentsReachTheirOperations) {
    AddObjects(R"(
Row:
  Canvas: {}
  children:
    Game: {Label: {}, ServerDataDisplay: {operation: Get_GameNameString}}
    Time: {Label: {}, ServerDataDisplay: {operation: Get_PlayTimeString}}
    Play: {Button: {}, ServerDataDisplay: {operation: SubscribeButton_PlayGame}}
    Progress: {Slider: {}, ServerDataDisplay: {operation: Get_TaskProgressPercentage}}
)");
    Step();
    // The session holds no game name, so the Game label shows a fallback, while playTime 12.5
    // becomes "12.5 minutes".
    const auto session = ReadRecord<UserSessionEnd_Response>(base::Json::parse(R"({"playTime":12.5})"));
    Get<ServerDataDisplay>("Row/Game")->Refresh(session);
    Get<ServerDataDisplay>("Row/Time")->Refresh(session);
    EXPECT_EQ(Text("Row/Game"), "Instant Game");
    EXPECT_EQ(Text("Row/Time"), "12.5 minutes");

    // One completed task of two gives 1/2, which a float holds exactly, so plain equality is
    // enough.
    Get<ServerDataDisplay>("Row/Progress")
        ->Refresh(ReadRecord<UserQuest>(base::Json::parse(R"({"tasks":[{"completed":true},{"completed":false}]})")));
    EXPECT_EQ(Get<engine::Slider>("Row/Progress")->value(), 0.5f) << "a number fills a slider";

    auto game = base::MakeShared<GameData>();
    game->name = "Pond";
    std::string played;
    game->SubscribeEvent_PlayGame([&](GameData& chosen) { played = chosen.name; });
    Get<ServerDataDisplay>("Row/Play")->Refresh(game);
    // This display showed a session a moment ago. The operation name is looked up on the class of
    // the record given now, so one row can serve several record classes.
    Get<ServerDataDisplay>("Row/Game")->Refresh(game);
    EXPECT_EQ(Text("Row/Game"), "Pond");
    Get<engine::Button>("Row/Play")->onClick.Raise();
    EXPECT_EQ(played, "Pond") << "the button was handed to the record";
}

TEST_F(ServerDataDisplayTest, ANameThatFindsNothingIsAnErrorThatNamesIt) {
    AddObjects(R"(
Unknown: {ServerDataDisplay: {record: TavraSDK.Nothing, operation: Get_Balance}}
Missing: {Label: {}, ServerDataDisplay: {operation: Get_Nothing}}
)");
    Step();
    EXPECT_EQ(log.TakeErrors("Server Data does not make a request data of type TavraSDK.Nothing"), 1);
    // The scene names no record class here, so a wrong operation can only be noticed once a record
    // arrives. The wrong class above is reported without one.
    Get<ServerDataDisplay>("Missing")->Refresh(ReadRecord<User>(base::Json::object()));
    EXPECT_EQ(log.TakeErrors("TavraSDK.User has no display operation 'Get_Nothing' for Missing"), 1);
    EXPECT_EQ(Text("Missing"), "");
}

}  // namespace
}  // namespace TavraSDK::API
