/*
 * Takes a guest whose sign-in failed through the sign-in screen, by provider button or by e-mail
 * passcode, and checks the texts, requests and tokens along the way. The fixture's constructor
 * sets the connection and raises the failed login before each test body, so the tests start from
 * the same state. The e-mail path runs in a fixed order: provider page, address, code, then
 * closing and the welcome. Before a further request of that path a test lets PASSCODE_RATE_LIMIT
 * pass. Sign-in and connection state is shared and static, so tests set the parts they depend on.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "rewards/bridge/screen_slots.h"
#include "rewards/web/connection_manager.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/rewards_ui_test.h"
#include "rewards_ui/screens/lists.h"
#include "rewards_ui/sign_in/tavra_ui_login.h"

namespace TavraSDK::UI::test {
namespace {

using Auth::PlayerAPI;
using engine::UiDriver;

constexpr std::string_view ENTRY = "Menu/Panel/Rewards/Panel/Profile";
// A std::string, unlike ENTRY, so that the paths below can be built by appending to it.
const std::string BOX = "RewardsSignIn/Panel/Box";

/// A provider entry as the server sends it, with a custom value of its own.
base::Json Provider(const std::string& name, const std::string& colour) {
    // The tag is derived from the name, so a test can tell whether a button got its own entry or a
    // neighbour's. The colour decides whether the label turns out white or black.
    return {{"provider", name},
            {"authUrl", "https://accounts.example/" + name},
            {"requiresDeeplink", true},
            {"deeplinkParameters", {{"deeplinkPrefix", name}}},
            {"UIParameters", {{"buttonCol", colour}}},
            {"requestCustomParams", {{"tag", name + "-tag"}}}};
}

class SignInTest : public RewardsUiTest {
protected:
    SignInTest() {
        // A guest whose sign-in failed.
        ConnectionManager::setConnectedWifi(true);
        // With the server marked as reachable, a failure later on shows the text of its own step
        // and not the one for a lost connection.
        ConnectionManager::setConnectedApi(true);
        PlayerAPI::onFailedLogin.Raise();
        RunFor(0.1);
    }

    TavraUILogin& screen() { return *TavraUILogin::instance; }
    std::string ErrorShown() { return Get<engine::Label>(BOX + "/Email/Form/Error")->text; }
    std::string CodeErrorShown() { return Get<engine::Label>(BOX + "/Code/Form/Error")->text; }

    // Goes through the provider page, since the e-mail button lives there. It waits for that page
    // to be active in the hierarchy before tapping on it.
    void OpenEmailPage() {
        ui.Tap(ENTRY);
        RunFor(0.5);
        ui.Tap("\"SIGN UP\"");
        ASSERT_TRUE(Await([&] { return screen().loginSetup->activeInHierarchy(); }));
        ui.Tap("\"E-MAIL\"");
        RunFor(0.2);
        ASSERT_TRUE(screen().emailSetup->activeInHierarchy());
    }

    // Empties the field first, because typing adds to what is there. The tap gives it the focus,
    // and the text then arrives as typed input.
    void Enter(const std::string& field, std::string_view text) {
        const auto input = Get<engine::InputField>(BOX + field);
        input->setText("");
        ui.Tap(BOX + field);
        ui.Type(text);
    }
};

TEST_F(SignInTest, AFailedSignInTurnsTheMenuEntryIntoTheWayToTheSignInScreen) {
    ui.Tap(ENTRY);
    RunFor(0.5);
    ASSERT_TRUE(screen().isOpen());
    EXPECT_TRUE(UiDriver::Shows("Benefits"));
    EXPECT_TRUE(UiDriver::CanTap("\"SIGN UP\"") && UiDriver::CanTap("\"LOG IN\""));
    EXPECT_FALSE(screen().linkButton->object().activeSelf()) << "a guest without game services cannot link";
    // Setting the flag does not change the button by itself here; GetLinkConfig is called to
    // evaluate it again. The flag is static, so it is put back afterwards for the tests that
    // follow.
    PlayerAPI::setGooglePlayLogin(true);
    screen().GetLinkConfig();
    EXPECT_TRUE(screen().linkButton->object().activeSelf()) << "a game-services player may link";
    PlayerAPI::setGooglePlayLogin(false);

    ui.Tap(BOX + "/Close");
    RunFor(0.5);
    EXPECT_FALSE(screen().isOpen());
}

TEST_F(SignInTest, ABalanceMadeAfterTheFailedSignInAsksToLogIn) {
    EXPECT_EQ(Get<engine::Label>(std::string(ENTRY) + "/Pill/Amount")->text, "log in!");
    // This balance is created after the failed login was raised, so it cannot have heard the event
    // and has to read the state when it starts.
    AddObjects("Late: {TavraUIBalance: {balanceText: Text}, children: {Text: {Label: {}}}}");
    RunFor(0.1);
    EXPECT_EQ(Get<engine::Label>("Late/Text")->text, "log in!");
}

TEST_F(SignInTest, TheProviderPageHasAButtonForEachProviderThreeARow) {
    base::Json list = base::Json::array();
    // Seven entries fill two rows of three and leave one over for a third, which shows how an
    // incomplete row is handled.
    for (int i = 0; i < 7; ++i) list.push_back(Provider(fmt::format("p{}", i), i == 0 ? "#336699" : "#ffffff"));
    // An unreadable colour must not cost the provider its button: seven are still expected below.
    list[6]["UIParameters"]["buttonCol"] = "not a colour";
    server.On("/api/v1/auth/getConfig", {.body = list.dump()});
    // Built twice: the second build replaces the first, which it destroys again with its rows.
    for (const char* route : {"\"SIGN UP\"", "\"LOG IN\""}) {
        SCOPED_TRACE(route);
        screen().Show(false);
        RunFor(0.5);
        ui.Tap(route);
        ASSERT_TRUE(Await([&] { return screen().items.size() == 7; }));
        RunFor(0.1);
        const auto& rows = screen().gridBuilder->groups;
        // Only the first three rows are examined, so a longer list of groups is accepted.
        ASSERT_GE(rows.size(), 3u);
        for (size_t row = 0; row < 3; ++row) {
            EXPECT_EQ(rows[row]->object().children().size(), row < 2 ? 3u : 1u) << row;
        }
        for (int i = 0; i < 7; ++i) {
            const UILoginButton& button = *screen().items[i];
            // Integer division picks the row: button 5 belongs to row 1 and button 6 to row 2.
            EXPECT_EQ(button.object().parent(), &rows[i / 3]->object());
            ASSERT_TRUE(button.currentConfig);
            EXPECT_EQ(button.currentConfig->provider, fmt::format("p{}", i)) << "in the configuration's order";
            EXPECT_EQ(button.currentConfig->requestCustomParams["tag"], fmt::format("p{}-tag", i));
        }
        EXPECT_EQ(screen().items[0]->displayText->color, base::WHITE) << "a mid-blue button has a white label";
        EXPECT_EQ(screen().items[1]->displayText->color, base::BLACK) << "a white one a black label";
        EXPECT_TRUE(screen().templateLoginButton) << "the template lies outside the rows";
    }
    // One error for each of the two builds, both for the last provider.
    EXPECT_EQ(log.TakeErrors("could not parse hex to color not a colour from auth: p6"), 2);
    // The second pass went through "LOG IN", and both the screen and the rebuilt buttons have to
    // carry that route instead of the earlier one.
    EXPECT_EQ(screen().currentRoute, TavraUILogin::CurrentRoute::LOGIN);
    EXPECT_EQ(screen().items[0]->currentConfig->route, TavraUILogin::CurrentRoute::LOGIN);

    // One press refuses every provider button for a while: the browser is on its way.
    ui.Tap("\"p1\"");
    RunFor(0.2);
    EXPECT_FALSE(UiDriver::CanTap("\"p2\""));
    RunFor(TavraUILogin::PROVIDER_COOLDOWN);
    EXPECT_TRUE(UiDriver::CanTap("\"p2\""));
    // The end of the cooldown frees the buttons but does not end the sign-in that was started;
    // that stays pending until the screen closes.
    EXPECT_TRUE(PlayerAPI::isAuthPending());

    // Closing the screen gives the provider sign-in up: a return then signs nobody in.
    ui.Tap(BOX + "/Close");
    RunFor(0.5);
    EXPECT_FALSE(screen().isOpen());
    EXPECT_FALSE(PlayerAPI::isAuthPending());
}

TEST_F(SignInTest, SignsUpByEmailPasscode) {
    OpenEmailPage();
    // Refused on the device: nothing is sent.
    for (const char* address : {"ann.example.com", "ann@example"}) {
        // The first address lacks the @ and the second a dot in its domain, so each fails a
        // different part of the check.
        Enter("/Email/Form/Field", address);
        ui.Tap("\"GET PASSCODE\"");
        EXPECT_EQ(ErrorShown(), "please enter a vaid email address") << address;
    }
    EXPECT_TRUE(server.Requests("/api/v1/auth/register").empty());

    // A refusal leaves the page usable, and a refused answer's tokens stay off the screen.
    server.On("/api/v1/auth/register",
              {.status = 201, .body = R"({"message":"Try later","accessToken":"SECRET-A","refreshToken":"SECRET-R"})"});
    // Although 201 is a success code in HTTP, the screen treats this answer as a refusal and stays
    // on the address page.
    Enter("/Email/Form/Field", "ann@example.com");
    ui.Tap("\"GET PASSCODE\"");
    ASSERT_TRUE(Await([&] { return !ErrorShown().empty(); }));
    EXPECT_TRUE(ErrorShown().starts_with("Error: ")) << ErrorShown();
    EXPECT_EQ(ErrorShown().find("SECRET"), std::string::npos) << ErrorShown();
    EXPECT_TRUE(UiDriver::CanTap("\"GET PASSCODE\""));
    EXPECT_TRUE(Get<engine::InputField>(BOX + "/Email/Form/Field")->IsInteractable());

    server.On("/api/v1/auth/register", {.body = R"({"message":"sent"})"});
    // A second request inside this limit would not go out, however correct the address.
    RunFor(TavraUILogin::PASSCODE_RATE_LIMIT);
    ui.Tap(BOX + "/Email/Form/Field");
    // The Enter key submits the form just as the button does. The address is still in the field
    // from the attempt before.
    ui.Strike("Enter");
    ASSERT_TRUE(Await([&] { return screen().codeSetup->activeInHierarchy(); }));
    EXPECT_TRUE(UiDriver::Shows("An email with your one time passcode was sent to: ann@example.com"));
    const base::Json sent = base::Json::parse(server.Requests("/api/v1/auth/register").back().body);
    // The address goes out under "tavraId". The whole object is compared, so an additional field
    // would fail the test too.
    EXPECT_EQ(sent, (base::Json{{"method", "tavraId"}, {"tavraId", "ann@example.com"}, {"gameId", "yumora"}}));

    // Five characters, not five bytes.
    for (const char* code : {"ABCD", "ABCDEF", "åbc"}) {
        Enter("/Code/Form/Field", code);
        ui.Tap("\"VERIFY\"");
        EXPECT_EQ(CodeErrorShown(), "please enter a vaid code") << code;
    }
    EXPECT_TRUE(server.Requests("/api/v1/auth/verifyOTP").empty());

    // A success without an access token is no sign-in.
    server.On("/api/v1/auth/verifyOTP", {.body = R"({"refreshToken":"R-ONLY"})"});
    // Remembered so that the failed attempt can be shown to leave the guest's token untouched.
    const std::string guestToken = PlayerAPI::accessToken();
    // In UTF-8 the å takes two bytes, so this code is six bytes long but five characters, and it
    // has to pass the check of its length.
    Enter("/Code/Form/Field", "åbcde");
    ui.Strike("Enter");
    ASSERT_TRUE(Await([&] { return !CodeErrorShown().empty(); }));
    EXPECT_EQ(PlayerAPI::accessToken(), guestToken);
    EXPECT_EQ(PlayerAPI::refreshToken().find("R-ONLY"), std::string::npos);
    EXPECT_EQ(base::Json::parse(server.Requests("/api/v1/auth/verifyOTP").back().body)["code"], "åbcde");

    server.On("/api/v1/auth/verifyOTP", {.body = R"({"accessToken":"ACCESS-1","refreshToken":"REFRESH-1"})"});
    // Set before the tap, because the player's record is asked for once the tokens are in; its
    // role and address make hasTavraID true.
    server.On("/api/v1/Users/Me", {.body = R"({"id":"u1","role":"USER","primaryEmail":"ann@example.com"})"});
    RunFor(TavraUILogin::PASSCODE_RATE_LIMIT);
    // The code is still in the field, so the retry needs no typing.
    ui.Tap("\"VERIFY\"");
    ASSERT_TRUE(Await([&] { return !screen().isOpen(); }));
    EXPECT_EQ(PlayerAPI::accessToken(), "ACCESS-1");
    EXPECT_EQ(PlayerAPI::refreshToken(), "REFRESH-1");
    // Awaited separately from the closing of the screen, as the record comes with a request of its
    // own after the tokens.
    ASSERT_TRUE(Await([&] { return PlayerAPI::hasTavraID(); }));
    // Two seconds after the sign-in, the message box welcomes the player.
    ASSERT_TRUE(Await([&] { return TavraUIMessage::instance->isOpen(); }, TavraUILogin::CLOSE_DELAY + 1));
    ui.Tap("\"LET'S GO\"");
    RunFor(0.1);
    EXPECT_FALSE(TavraUIMessage::instance->isOpen());
    // Neither token may have been written to the log at any point of the sign-in.
    EXPECT_EQ(log.Count("ACCESS-1") + log.Count("REFRESH-1"), 0);
}

// Runs without the fixture, since ErrorText is static and needs no screen. It does read the
// connection state, which is why that is set here first.
TEST(SignInErrorText, KeepsTheServersTextWithoutTokensAndSaysPlainlyWhenNoneCame) {
    using enum TavraUILogin::Step;
    ConnectionManager::setConnectedWifi(true);
    ConnectionManager::setConnectedApi(true);
    const std::string address(TavraUILogin::EMAIL_REFUSED_TEXT);
    const std::string passcode(TavraUILogin::PASSCODE_REFUSED_TEXT);
    // Tokens are taken out before anything else. If nothing remains, the step's own text is shown;
    // a message is shown after "Error: "; otherwise the rest appears as JSON. So
    // {"code":7,"idToken":...} loses its token and reads Error: {"code":7}.
    for (const auto& [answer, step, shown] :
         {std::tuple{base::Json::object(), EMAIL, address},
          {base::Json::object(), PASSCODE, passcode},
          {base::Json{{"accessToken", "SECRET-A"}}, PASSCODE, passcode},
          {base::Json{{"message", "Try later"}, {"refreshToken", "SECRET-R"}}, EMAIL, "Error: Try later"},
          {base::Json{{"code", 7}, {"idToken", "SECRET-I"}}, PASSCODE, R"(Error: {"code":7})"}}) {
        EXPECT_EQ(TavraUILogin::ErrorText(answer, step), shown) << answer.dump();
    }
    // The one failure where waiting helps.
    ConnectionManager::setConnectedApi(false);
    // Without a connection both steps give the same text, even though the empty answer gave each
    // its own above.
    for (const auto step : {EMAIL, PASSCODE}) {
        EXPECT_EQ(TavraUILogin::ErrorText(base::Json::object(), step), TavraUILogin::NO_CONNECTION_TEXT);
    }
}

TEST_F(SignInTest, ARefusedAddressAndARefusedPasscodeEachSayWhatToDo) {
    OpenEmailPage();
    // The server's reasons do not come along: the request layer keeps no body of a refusal.
    server.On("/api/v1/auth/register", {.status = 400, .body = R"({"message":"Expected an e-mail address"})"});
    // This address passes the check on the device, with its @ and its dot, so it is the server
    // that gets to refuse it.
    Enter("/Email/Form/Field", "@example.com");
    ui.Tap("\"GET PASSCODE\"");
    ASSERT_TRUE(Await([&] { return !ErrorShown().empty(); }));
    EXPECT_EQ(ErrorShown(), TavraUILogin::EMAIL_REFUSED_TEXT);
    EXPECT_TRUE(UiDriver::Shows("not accepted"));

    server.On("/api/v1/auth/register", {.body = R"({"message":"sent"})"});
    RunFor(TavraUILogin::PASSCODE_RATE_LIMIT);
    Enter("/Email/Form/Field", "ann@example.com");
    ui.Tap("\"GET PASSCODE\"");
    ASSERT_TRUE(Await([&] { return screen().codeSetup->activeInHierarchy(); }));
    server.On("/api/v1/auth/verifyOTP", {.status = 401, .body = R"({"message":"The passcode is not valid"})"});
    // Five characters, so the code gets past the length check and reaches the server.
    Enter("/Code/Form/Field", "ZZZZZ");
    ui.Tap("\"VERIFY\"");
    ASSERT_TRUE(Await([&] { return !CodeErrorShown().empty(); }));
    EXPECT_EQ(CodeErrorShown(), TavraUILogin::PASSCODE_REFUSED_TEXT);
    EXPECT_TRUE(UiDriver::CanTap("\"VERIFY\""));

    // Out of reach, neither step blames what the player typed.
    RunFor(TavraUILogin::PASSCODE_RATE_LIMIT);
    ConnectionManager::setConnectedApi(false);
    ui.Tap("\"VERIFY\"");
    ASSERT_TRUE(Await([&] { return CodeErrorShown() == TavraUILogin::NO_CONNECTION_TEXT; }));
    // Still only the refused attempt: the tap without a connection sent nothing.
    EXPECT_EQ(server.Requests("/api/v1/auth/verifyOTP").size(), 1u);
}

TEST_F(SignInTest, TheClientsErrorsShowInTheMessageBox) {
    // The call comes in through the bridge and not from a tap, and the box has to show the message
    // just as it is in the JSON.
    Bridge::ScreenSlots::ShowError(base::Json{{"message", "The identity token is not valid"}});
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("The identity token is not valid"));
    ui.Tap("\"OK\"");
    RunFor(0.1);
    EXPECT_FALSE(TavraUIMessage::instance->isOpen()) << "its button closes the box at once";

    // The same bridge opens the sign-in screen without going through the menu entry.
    Bridge::ScreenSlots::ShowLogin();
    RunFor(0.5);
    EXPECT_TRUE(screen().isOpen());
}

TEST_F(SignInTest, TheRetryButtonShowsOnlyWhileTheServerIsOutOfReachForAGuest) {
    const auto retry = Object("Menu/Panel/Rewards/Panel/Retry");
    // The button depends on two things, the login state and the last connection event. This half
    // holds the player as a guest and varies the connection.
    PlayerAPI::setLoggedIn(false);
    ConnectionManager::onConnectedAPI.Raise();
    EXPECT_FALSE(retry->activeSelf());
    // No frame runs between raising the event and the check, so the handler has to switch the
    // button during the call itself.
    ConnectionManager::onDisconnected.Raise();
    EXPECT_TRUE(retry->activeSelf());
    ConnectionManager::onConnectedAPI.Raise();
    EXPECT_FALSE(retry->activeSelf()) << "hides itself once the server answers";

    // The same event as before, with only the login state changed, so a different result can come
    // from nothing else.
    PlayerAPI::setLoggedIn(true);
    ConnectionManager::onDisconnected.Raise();
    EXPECT_FALSE(retry->activeSelf()) << "a signed-in player needs no retry";
}

}  // namespace
}  // namespace TavraSDK::UI::test
