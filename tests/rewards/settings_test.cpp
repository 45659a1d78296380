/*
 * Checks the server address chosen by the settings, the currency reward and its remembered value,
 * the sign-in provider list with its stored fallback, and the developer actions. The fixtures
 * differ in what they need: a bare engine for addresses and random rewards, a running game for the
 * money, and the scripted rewards server for requests. Requests to one address are refused when
 * they follow too closely, so the tests move the clock on with Pump before they repeat one.
 */
#include "app/application.h"
#include "device/preferences.h"
#include "gameplay/gameplay_test.h"
#include "rewards/auth/player_api.h"
#include "rewards/rewards_test.h"
#include "rewards/settings/in_game_currency_settings.h"
#include "rewards/settings/tavra_dev_buttons.h"
#include "rewards/settings/tavra_settings.h"

namespace TavraSDK {
namespace {

using Settings::Environment;
using Settings::TavraSettings;

class SettingsTest : public ::test::EngineTest {
protected:
    SettingsTest() {
        // Types are registered before the settings asset is written and read, since the asset
        // names its class in text.
        app::RegisterTypes();
        Step();
    }
};

TEST_F(SettingsTest, TheEnvironmentChoosesTheBaseAddress) {
    WriteAsset("TavraSDK/TavraSettings.yaml", "TavraSettings: {gameID: g1, currentEnvironment: PRODUCTION}");
    const auto settings = TavraSettings::instance();
    ASSERT_TRUE(settings);
    // The last pair uses a number that is no enumerator, which falls back to the test address. The
    // addresses have to end in a slash because request paths such as "auth/getConfig" begin
    // without one.
    for (const auto& [environment, address] : {std::pair{Environment::PRODUCTION, &TavraSettings::prodUrl},
                                               {Environment::DEVELOPMENT, &TavraSettings::devUrl},
                                               {Environment::TESTING, &TavraSettings::testUrl},
                                               {Environment{7}, &TavraSettings::testUrl}}) {
        // The instance is shared, so the static baseUrl sees this change on its next call.
        settings->currentEnvironment = environment;
        EXPECT_EQ(TavraSettings::baseUrl(), *address) << static_cast<int>(environment);
        EXPECT_TRUE(address->ends_with("api/v1/"));
    }
}

TEST_F(SettingsTest, TheBaseRewardIsDrawnWithinItsRangeAndRemembered) {
    auto currency = base::MakeShared<InGameCurrencySettings>();
    EXPECT_EQ(currency->getLastGameCurrencyReward(), 0) << "none yet";
    // A set is sorted, so its first and last elements are the smallest and largest amounts drawn.
    std::set<float> seen;
    // Both ends must come up for the exact checks below to pass, which relies on few possible
    // amounts. With 901 equally likely whole amounts, a given end would be missed in about one run
    // of nine, so a finer step needs more draws.
    for (int draw = 0; draw < 2000; ++draw) {
        const float amount = currency->getInGameCurrencyReward();
        EXPECT_EQ(currency->getLastGameCurrencyReward(), amount);
        seen.insert(amount);
    }
    EXPECT_EQ(*seen.begin(), 100) << "both ends come up";
    EXPECT_EQ(*seen.rbegin(), 1000);

    const float last = currency->getInGameCurrencyReward();
    Restart();
    // A new object after the restart can know the amount only from storage.
    EXPECT_EQ(base::MakeShared<InGameCurrencySettings>()->getLastGameCurrencyReward(), last);
}

class CurrencyRewardTest : public ::test::GameplayTest {};

TEST_F(CurrencyRewardTest, TheGameRewardEqualsTheMoneyHeldAndPaysIntoTheLinkedCurrency) {
    auto currency = base::MakeShared<YumoraCurrencySettings>();
    currency->currencyReference = QAL::CurrencyReference("gems");
    const auto gems = currency->currencyReference.onLocalPlayer();
    ASSERT_TRUE(gems);
    // The player may already hold gems, so the later checks compare against this amount.
    const double gemsBefore = gems->amount();

    money().Add(250);
    // Asking for the reward is also what pays it: this one call adds 250 to the gems and records
    // 250 as the last reward.
    EXPECT_EQ(currency->getInGameCurrencyReward(), 250);
    EXPECT_EQ(gems->amount(), gemsBefore + 250);
    EXPECT_EQ(money().amount(), 250) << "the money itself stays";
    EXPECT_EQ(currency->getLastGameCurrencyReward(), 250);

    money().Add(-250);
    EXPECT_EQ(currency->getInGameCurrencyReward(), 0);
    EXPECT_EQ(gems->amount(), gemsBefore + 250);
    // A reward of nothing still replaces the remembered 250.
    EXPECT_EQ(currency->getLastGameCurrencyReward(), 0);
}

class AuthConfigTest : public test::RewardsTest {
protected:
    AuthConfigTest() { WriteAsset("TavraSDK/TavraSettings.yaml", "TavraSettings: {gameID: g1}"); }

    Settings::AuthData Fetch() {
        auto fetched = TavraSettings::GetAuthConfig();
        // Limited to 600 frames, so a fetch that never ends fails the test instead of hanging it.
        // The check below has to be an EXPECT, as a fatal ASSERT cannot be used in a function that
        // returns a value.
        for (int frames = 0; !fetched.isReady() && frames < 600; ++frames) Pump(::test::FRAME_SECONDS);
        EXPECT_TRUE(fetched.isReady());
        return fetched.isReady() ? fetched.result() : Settings::AuthData{};
    }
};

TEST_F(AuthConfigTest, TheProviderListIsKeptAndARefusedFetchGivesTheStoredOne) {
    EXPECT_FALSE(TavraSettings::authObjects());
    On("auth/getConfig", {.body = R"([{"provider":"Google","requiresDeeplink":true}])"});
    const auto first = Fetch();
    // The server's bare array is wrapped in an object under "list", with its own text unchanged.
    // The node of a fresh fetch holds the array without the wrapper.
    const std::string stored = R"({ "list" : [{"provider":"Google","requiresDeeplink":true}] })";
    EXPECT_EQ(first.data, stored);
    EXPECT_EQ(first.node, base::Json::parse(R"([{"provider":"Google","requiresDeeplink":true}])"));
    EXPECT_EQ(device::Preferences::GetString("TavraSDK.authConfig"), stored);
    ASSERT_TRUE(TavraSettings::authObjects());
    EXPECT_EQ(TavraSettings::authObjects()->list.at(0).provider, "Google");

    On("auth/getConfig", {.body = R"([{"provider":"Discord"}])"});
    const auto refused = Fetch();
    EXPECT_EQ(refused.data, stored) << "within 30 s";
    // An empty object here, beside filled data, tells a caller that the list came from storage and
    // not from this fetch.
    EXPECT_EQ(refused.node, base::Json::object());
    EXPECT_EQ(Received("auth/getConfig").size(), 1);

    On("auth/getConfig", {.status = 500});
    // Passes the 30 s limit, so this time the request really goes out and meets the error 500.
    Pump(31);
    EXPECT_EQ(Fetch().data, stored) << "a failed fetch keeps the stored list";
}

class DevButtonsTest : public test::RewardsTest {
protected:
    DevButtonsTest() {
        WriteAsset("TavraSDK/TavraSettings.yaml", "TavraSettings: {gameID: g1}");
        for (const char* path : {"users/addBalance", "piggyBanks/test", "ads"}) On(path, {.body = "{}"});
        // Paths are told apart by case: "Users/Me" fetches the user record, while "users/me" takes
        // the account's delete request.
        On("Users/Me", {.body = R"({"id":"u1","role":"USER"})"});
        On("piggyBanks", {.body = "{}"});
        On("auth/googlePlay/test", {.body = R"({"accessToken":"access-2","refreshToken":"refresh-2"})"});
        Auth::PlayerAPI::setAccessToken("access-1");
        Auth::PlayerAPI::setRefreshToken("refresh-1");
    }

    std::string Body(const std::string& path) const {
        const auto received = Received(path);
        // The last body received, or a marker that makes a missing request plain in the failure
        // message.
        return received.empty() ? "(nothing)" : received.back().body;
    }
};

TEST_F(DevButtonsTest, EachActionPostsItsBodyAndRefreshesItsRecordEvenWhenRefused) {
    GoOnline();
    TavraDevButtons::AddKril();
    // Refused for coming within 10 s of the first, yet its refresh of the user record still runs.
    TavraDevButtons::AddKril();
    TavraDevButtons::ResetPiggyBank();
    TavraDevButtons::FakeAdWatched();
    Pump(3);
    EXPECT_EQ(Received("users/addBalance").size(), 1) << "the second within 10 s is refused";
    EXPECT_EQ(Body("users/addBalance"), R"({"amount":1000})");
    EXPECT_EQ(Body("piggyBanks/test"),
              R"({"piggyBankPlayTime":60,"lastClaim":"2012-11-04T14:51:06.157Z","gameId":"g1"})");
    EXPECT_EQ(Body("ads"), R"({"type":"editor_test","gameId":"g1","method":"editor_test","revenue":0.5})");
    EXPECT_EQ(Received("piggyBanks").size(), 1);
    EXPECT_EQ(Received("Users/Me").size(), 1) << "the refused action's refresh went first; the later ones are "
                                                 "within the record's own limit";
    // Longer than the 10 s spacing, so both the post and the refresh of the user record go
    // through, and each count rises from 1 to 2.
    Pump(11);
    TavraDevButtons::AddKril();
    Pump(2);
    EXPECT_EQ(Received("users/addBalance").size(), 2);
    EXPECT_EQ(Received("Users/Me").size(), 2);
}

TEST_F(DevButtonsTest, ResettingTheAccountSignsInAgainOnlyAfterTheDeleteAndNeverInProduction) {
    GoOnline();
    // The delete fails first: no sign-in may follow, and the stored token must stay as it was.
    On("users/me", {.status = 500});
    TavraDevButtons::ResetData();
    Pump(2);
    EXPECT_EQ(Received("users/me").size(), 1);
    EXPECT_TRUE(Received("auth/googlePlay/test").empty());
    EXPECT_EQ(Auth::PlayerAPI::accessToken(), "access-1");

    On("users/me", {.status = 204});
    // Without this wait the second delete would be refused for its spacing, and the sign-in would
    // not be reached.
    Pump(11);
    TavraDevButtons::ResetData();
    Pump(2);
    EXPECT_EQ(Received("users/me").back().method, "DELETE");
    EXPECT_EQ(Received("auth/googlePlay/test").size(), 1);
    EXPECT_EQ(Auth::PlayerAPI::accessToken(), "access-2");
    EXPECT_EQ(Auth::PlayerAPI::refreshToken(), "refresh-2");

    TavraSettings::instance()->currentEnvironment = Environment::PRODUCTION;
    // The spacing has passed once more, so the count staying at 2 is due to the production setting
    // alone.
    Pump(11);
    TavraDevButtons::ResetData();
    Pump(2);
    EXPECT_EQ(Received("users/me").size(), 2) << "refused against production";
    EXPECT_EQ(log.TakeErrors("refused against production"), 1);
}

TEST_F(DevButtonsTest, OfflineEveryActionEndsWithoutARequest) {
    // GoOnline is not called in this test. The list below also holds the addresses of the
    // refreshes, which follow even a refused action when online.
    TavraDevButtons::AddKril();
    TavraDevButtons::ResetPiggyBank();
    TavraDevButtons::FakeAdWatched();
    TavraDevButtons::ResetData();
    Pump(2);
    for (const char* path : {"users/addBalance", "piggyBanks/test", "ads", "users/me", "Users/Me", "piggyBanks"}) {
        EXPECT_TRUE(Received(path).empty()) << path;
    }
}

}  // namespace
}  // namespace TavraSDK
