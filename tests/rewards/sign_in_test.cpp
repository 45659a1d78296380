#include <fstream>
#include <sstream>

#include "base/reflection/type_builder.h"
#include "device/http.h"
#include "device/journal.h"
#include "device/preferences.h"
#include "device/secret_store.h"
#include "engine/scene/time.h"
#include "rewards/auth/player_api.h"
#include "rewards/data/server_data.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/tavra_sdk.h"
#include "rewards/web/connection_manager.h"
#include "sdk/mediation.h"
#include "support/services_test.h"

namespace TavraSDK {
namespace {

using Auth::PlayerAPI;

/// The game's own settings and handlers, against the local rewards server.
class SignInTest : public ::test::ServicesTest {
protected:
    void Launch(std::string_view overrides) {
        StartServices(overrides);
        PlayerAPI::onLoggedIn.Add(&subscriber, [this] { ++signIns; });
        PlayerAPI::onFailedLogin.Add(&subscriber, [this] { ++failures; });
    }

    void TearDown() override {
        // Without game services the chain says so before it turns to attestation.
        log.TakeErrors("Play Games server code Login Failed");
    }

    /// Steps frame by frame, letting the network keep up with the simulated clock.
    bool Until(const std::function<bool()>& condition, double seconds = 30) {
        for (int frames = static_cast<int>(seconds / ::test::FRAME_SECONDS); frames > 0 && !condition(); --frames) {
            device::Http::WaitUntilIdle(10);
            Step();
        }
        return condition();
    }
    bool SignedIn() {
        return Until([&] { return signIns > 0; });
    }

    static std::string Slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int signIns = 0;
    int failures = 0;
};

TEST_F(SignInTest, SignsInByIntegrityThenByTokenThenByRefresh) {
    // No game services: the guest sign-in by device attestation.
    Launch("consent: accept\ngameServices: {automaticSignIn: {outcome: fail}, manualSignIn: {outcome: fail}}");
    TavraSDK::Initialize();
    ASSERT_TRUE(SignedIn());
    EXPECT_TRUE(PlayerAPI::isAppCheckLogin());
    EXPECT_FALSE(PlayerAPI::accessToken().empty());
    EXPECT_FALSE(PlayerAPI::userId().empty());
    const std::string access = PlayerAPI::accessToken();
    ASSERT_TRUE(device::SecretStore::Get(PlayerAPI::ACCESS_TOKEN_KEY));
    EXPECT_EQ(*device::SecretStore::Get(PlayerAPI::ACCESS_TOKEN_KEY), access);
    EXPECT_EQ(failures, 0);

    // The next start signs in by the stored token, without another sign-in post.
    // Within one process, as the request layer's spacing would not outlive a real relaunch.
    Until([] { return false; }, 3);
    PlayerAPI::setLoggedIn(false);
    signIns = 0;
    PlayerAPI::onLoggedIn.Add(&subscriber, [this] { ++signIns; });
    PlayerAPI::LoginUser();
    ASSERT_TRUE(SignedIn());
    EXPECT_EQ(PlayerAPI::accessToken(), access);

    // A dead access token is replaced through the refresh token.
    // Within one process, as the request layer's spacing would not outlive a real relaunch.
    Until([] { return false; }, 3);
    PlayerAPI::setLoggedIn(false);
    PlayerAPI::setAccessToken("dead-token");
    signIns = 0;
    PlayerAPI::onLoggedIn.Add(&subscriber, [this] { ++signIns; });
    PlayerAPI::LoginUser();
    ASSERT_TRUE(SignedIn());
    EXPECT_NE(PlayerAPI::accessToken(), "dead-token");
    EXPECT_FALSE(PlayerAPI::accessToken().empty());

    // No token reaches the preferences, the log or the journal.
    Step(5);
    for (const auto& file : {dataFolder() / "preferences.db", dataFolder() / "journal.jsonl"}) {
        const std::string text = Slurp(file);
        EXPECT_EQ(text.find(PlayerAPI::accessToken()), std::string::npos) << file;
        EXPECT_EQ(text.find(PlayerAPI::refreshToken()), std::string::npos) << file;
        EXPECT_EQ(text.find(access), std::string::npos) << file;
    }
    for (const std::string& token : {access, PlayerAPI::accessToken(), PlayerAPI::refreshToken()}) {
        EXPECT_EQ(log.Count(token), 0);
    }
}

TEST_F(SignInTest, AFailingServerLeavesThePlayerSignedOutAndTold) {
    Launch(
        "consent: accept\ngameServices: {automaticSignIn: {outcome: fail}, manualSignIn: {outcome: fail}}\n"
        "rewards: {endpoints: {auth/integrity: {answer: garbage}}}");
    TavraSDK::Initialize();
    EXPECT_TRUE(Until([&] { return failures > 0; }));
    EXPECT_FALSE(PlayerAPI::isLoggedIn());
    EXPECT_TRUE(PlayerAPI::accessToken().empty());
    EXPECT_EQ(signIns, 0);
}

TEST_F(SignInTest, ReportsPlayTimeAScoreAndRewardedImpressions) {
    Launch("consent: accept\ngameServices: {automaticSignIn: {outcome: fail}, manualSignIn: {outcome: fail}}");
    TavraSDK::Initialize();
    ASSERT_TRUE(SignedIn());

    // Before 30 s of game time nothing is reported; after, the score reaches the server and only what was sent is
    // taken off the pending score.
    device::Preferences::SetInt(TavraSDK::SCORE_KEY, 7);
    auto early = TavraSDK::SendCurrentScore();
    ASSERT_TRUE(early.isReady());
    EXPECT_FALSE(early.result());
    Until([] { return engine::Time::time() > 31; }, 32);
    auto sent = TavraSDK::SendCurrentScore();
    device::Preferences::SetInt(TavraSDK::SCORE_KEY, 9);  // two points more while the report is on its way
    ASSERT_TRUE(Until([&] { return sent.isReady(); }));
    EXPECT_TRUE(sent.result());
    EXPECT_EQ(TavraSDK::currentScore(), 2);
    EXPECT_GE(device::Journal::Calls("rewardsServer", "updatePlayTime").size(), 1u);

    // A rewarded impression with revenue is posted to "ads".
    sdk::Get<sdk::IMediation>().video.rewarded.Raise(
        sdk::AdImpression{.adUnit = "rewarded_video", .instanceName = "rv_revive", .revenue = 0.02});
    Until([] { return !device::Journal::Calls("rewardsServer", "ads").empty(); }, 5);
    EXPECT_EQ(device::Journal::Calls("rewardsServer", "ads").size(), 1u);
}

}  // namespace
}  // namespace TavraSDK
