#include <fstream>
#include <sstream>

#include "base/text/strings.h"
#include "base/text/url.h"
#include "device/http.h"
#include "device/journal.h"
#include "device/links.h"
#include "rewards/auth/firebase_auth.h"
#include "rewards/auth/player_api.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/tavra_sdk.h"
#include "support/services_test.h"

namespace TavraSDK {
namespace {

using Auth::AuthObject;
using Auth::PlayerAPI;
using Settings::TavraSettings;

/// A guest signed in by attestation, with the provider list of the local rewards server.
class ProviderSignInTest : public ::test::ServicesTest {
protected:
    void SetUp() override {
        StartServices(
            "consent: accept\ngameServices: {automaticSignIn: {outcome: fail}, manualSignIn: {outcome: fail}}");
        PlayerAPI::onLoggedIn.Add(&subscriber, [this] { ++signIns; });
        device::Links::onReceived.Add(&subscriber, [this](const std::string& link) { returnLinks.push_back(link); });
        TavraSDK::Initialize();
        ASSERT_TRUE(Until([&] { return signIns > 0; }));
        guestToken = PlayerAPI::accessToken();
        auto config = TavraSettings::GetAuthConfig();
        ASSERT_TRUE(Until([&] { return config.isReady(); }));
        const auto objects = TavraSettings::authObjects();
        ASSERT_TRUE(objects);
        for (const AuthObject& provider : objects->list) providers[provider.provider] = provider;
        ASSERT_TRUE(providers.contains("google") && providers.contains("discord"));
        signIns = 0;
    }

    void TearDown() override { log.TakeErrors("Play Games server code Login Failed"); }

    bool Until(const std::function<bool()>& condition, double seconds = 30) {
        for (int frames = static_cast<int>(seconds / ::test::FRAME_SECONDS); frames > 0 && !condition(); --frames) {
            device::Http::WaitUntilIdle(10);
            Step();
        }
        return condition();
    }

    /// Calls that reach the servers on the way from a return link to tokens.
    static size_t SignInCalls() {
        size_t calls = 0;
        for (const char* call : {"v1/accounts:signInWithIdp", "auth/redirect", "auth/{}"}) {
            calls += device::Journal::Calls("rewardsServer", call).size();
        }
        return calls;
    }

    /// A provider reached directly, not through the rewards server, so that no return link comes by itself.
    AuthObject Direct(const std::string& name) {
        AuthObject provider = providers.at(name);
        provider.authUrl = TavraSettings::identityUrl() + "provider";
        return provider;
    }

    /// The return link of the provider's page for this sign-in address.
    std::string ReturnLinkOf(const std::string& authUrl) {
        auto page = device::Http::Send({.url = authUrl + "&provider=google", .followRedirects = false});
        EXPECT_TRUE(Until([&] { return page.isReady(); }));
        return page.isReady() ? page.result().header("Location") : "";
    }

    static std::string Slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// The values that the provider returned: none may be kept anywhere in the clear.
    static std::vector<std::string> SecretsOf(const std::string& link) {
        std::vector<std::string> secrets;
        const std::string fragment = link.substr(link.find('#') + 1);
        for (const std::string& part : base::Split(fragment, '&')) {
            const size_t equals = part.find('=');
            if (equals != std::string::npos) secrets.push_back(base::UnescapeUrl(part.substr(equals + 1)));
        }
        return secrets;
    }

    void ExpectKeptSecret(const std::vector<std::string>& secrets) {
        Step(5);
        for (const auto& file : {dataFolder() / "preferences.db", dataFolder() / "journal.jsonl"}) {
            const std::string text = Slurp(file);
            for (const std::string& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << file;
        }
        for (const std::string& secret : secrets) EXPECT_EQ(log.Count(secret), 0) << secret;
    }

    std::map<std::string, AuthObject> providers;
    std::vector<std::string> returnLinks;
    std::string guestToken;
    int signIns = 0;
};

TEST_F(ProviderSignInTest, SignsInThroughTheIdentityServiceAndByRedirect) {
    for (const auto& [name, route] : {std::pair{"google", "register"}, std::pair{"discord", "login"}}) {
        SCOPED_TRACE(name);
        signIns = 0;
        returnLinks.clear();
        const std::string before = PlayerAPI::accessToken();
        PlayerAPI::LoginAuth(providers.at(name), route);
        ASSERT_TRUE(Until([&] { return signIns > 0; }));
        EXPECT_TRUE(PlayerAPI::hasTavraID());
        EXPECT_NE(PlayerAPI::accessToken(), before);
        EXPECT_FALSE(PlayerAPI::refreshToken().empty());
        EXPECT_FALSE(PlayerAPI::isAuthPending());
        ASSERT_EQ(returnLinks.size(), 1u);
        std::vector<std::string> secrets = SecretsOf(returnLinks[0]);
        ASSERT_EQ(secrets.size(), 3u) << "id_token, access_token and nonce";
        secrets.push_back(PlayerAPI::accessToken());
        secrets.push_back(PlayerAPI::refreshToken());
        ExpectKeptSecret(secrets);

        // The same link again signs nobody in.
        const size_t calls = SignInCalls();
        const std::string tokens = PlayerAPI::accessToken();
        device::Links::onReceived.Raise(returnLinks[0]);
        Until([] { return false; }, 3);
        EXPECT_EQ(SignInCalls(), calls);
        EXPECT_EQ(PlayerAPI::accessToken(), tokens);
        Until([] { return false; }, 6);  // past the rate limits of the sign-in posts
    }
    // The identity route went through the identity service, the redirect route did not.
    EXPECT_EQ(device::Journal::Calls("rewardsServer", "v1/accounts:signInWithIdp").size(), 1u);
    EXPECT_EQ(device::Journal::Calls("rewardsServer", "auth/redirect").size(), 1u);
}

TEST_F(ProviderSignInTest, AProviderReachedDirectlyReturnsWithItsOwnNonce) {
    const AuthObject provider = Direct("google");
    PlayerAPI::LoginAuth(provider, "register");
    EXPECT_TRUE(PlayerAPI::isAuthPending());
    Until([] { return false; }, 1);
    EXPECT_TRUE(returnLinks.empty());
    EXPECT_EQ(signIns, 0);

    const std::string link = ReturnLinkOf(provider.getAuthURL());
    ASSERT_TRUE(link.starts_with("yumora://rewardsgoogle#id_token="));
    device::Links::onReceived.Raise(link);
    ASSERT_TRUE(Until([&] { return signIns > 0; }));
    EXPECT_TRUE(PlayerAPI::hasTavraID());
    ExpectKeptSecret(SecretsOf(link));
}

TEST_F(ProviderSignInTest, AForgedLinkSignsNobodyIn) {
    const std::string discord = ReturnLinkOf(Direct("discord").getAuthURL());
    const std::string google = ReturnLinkOf(Direct("google").getAuthURL());
    const std::string tokens = google.substr(google.find('#'));
    struct Case {
        const char* what;
        bool pending;
        std::string link;
    };
    const std::vector<Case> cases = {
        {"no provider sign-in under way", false, google},
        {"another game's address", true, "othergame://rewardsgoogle" + tokens},
        {"the prefix inside another address", true, "https://evil.example/?to=yumora://rewardsgoogle" + tokens},
        {"an address that only begins like the return", true, "yumora://rewardsgoogleevil" + tokens},
        {"another provider's return", true, discord},
    };
    for (const Case& forged : cases) {
        SCOPED_TRACE(forged.what);
        if (forged.pending) PlayerAPI::LoginAuth(Direct("google"), "login");
        const size_t calls = SignInCalls();
        device::Links::onReceived.Raise(forged.link);
        Until([] { return false; }, 3);
        EXPECT_EQ(SignInCalls(), calls);
        EXPECT_EQ(PlayerAPI::accessToken(), guestToken);
        EXPECT_EQ(signIns, 0);
        EXPECT_FALSE(PlayerAPI::hasTavraID());
    }
}

TEST_F(ProviderSignInTest, AReturnWithAQueryAndAFragmentKeepsTheTokensAndFailuresLogOnlyTheMessage) {
    // Nothing to finish before any provider sign-in of this run: the token is not sent.
    const size_t calls = SignInCalls();
    Auth::FirebaseAuth::SendCurrentFirebaseUserToServer("IDENTITY-TOKEN", Auth::CurrentRoute::LOGIN);
    Until([] { return false; }, 1);
    EXPECT_EQ(SignInCalls(), calls);
    EXPECT_EQ(log.Count("none was started in this run"), 1);

    // A provider's values that come after a query of the return address's own.
    const AuthObject provider = Direct("google");
    PlayerAPI::LoginAuth(provider, "register");
    const std::string link = ReturnLinkOf(provider.getAuthURL());
    const size_t fragment = link.find('#');
    ASSERT_NE(fragment, std::string::npos);
    device::Links::onReceived.Raise(link.substr(0, fragment) + "?s=1" + link.substr(fragment));
    ASSERT_TRUE(Until([&] { return signIns > 0; }));
    EXPECT_TRUE(PlayerAPI::hasTavraID());

    // A refusal of the identity service logs its message, and none of the tokens that the link carried.
    Until([] { return false; }, 6);
    PlayerAPI::LoginAuth(provider, "login");
    const std::string forged = "yumora://rewardsgoogle?s=1#id_token=FORGED-ID&access_token=FORGED-ACCESS";
    device::Links::onReceived.Raise(forged);
    ASSERT_TRUE(Until([&] { return log.Count("firebase idp failed: ") > 0; }));
    EXPECT_EQ(log.TakeErrors("firebase idp failed: INVALID_IDP_RESPONSE"), 1);
    EXPECT_EQ(log.Count("FORGED"), 0);
    log.TakeErrors("there does not seem to be a message object");  // this scene has no screens
}

TEST_F(ProviderSignInTest, TheSignInAddressCarriesTheProvidersValuesInOrder) {
    AuthObject provider = providers.at("google");
    provider.authUrl = "https://accounts.example/authorize";
    const std::string url = provider.getAuthURL();
    const std::string start =
        "https://accounts.example/authorize?client_id=sandbox-client&response_type=token"
        "&redirect_uri=yumora://rewardsgoogle&nonce=";
    ASSERT_TRUE(url.starts_with(start)) << url;
    const std::string rest = url.substr(start.size());
    EXPECT_EQ(rest.find('&'), 24u) << "a nonce of 24 Base64 characters";
    EXPECT_EQ(rest.substr(24), "&prompt=select_account") << "the custom values, read back from the stored list";
    EXPECT_NE(provider.getAuthURL(), url) << "a fresh nonce each time";
    EXPECT_EQ(log.Count(rest.substr(0, 24)), 0);

    // Without a client id, a response type or a return by deep link, only the nonce and the custom values remain.
    provider.oAuthClientID.clear();
    provider.authResponseType.clear();
    provider.requiresDeeplink = false;
    provider.requestCustomParams = {{"prompt", "consent"}, {"max_age", 0}};
    EXPECT_TRUE(base::Contains(provider.getAuthURL(), "authorize?nonce="));
    EXPECT_TRUE(provider.getAuthURL().ends_with("&prompt=consent&max_age=0"));
}

}  // namespace
}  // namespace TavraSDK
