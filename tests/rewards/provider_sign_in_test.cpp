/*
 * Checks that a provider's return link signs the player in just when it belongs to the sign-in
 * that the player started and that is still pending. The fixture launches the game as a guest and
 * stores the provider list. StartOwn then begins a sign-in, visits the page the game opened and
 * hands back the return link, which a test raises on onReceived when it chooses. To show that a
 * link had no effect, the tests compare the access token, the sign-in count and the number of
 * server calls from before and after it.
 */
#include <fstream>
#include <sstream>

#include "base/date_time.h"
#include "base/text/strings.h"
#include "base/text/url.h"
#include "device/crypto.h"
#include "device/http.h"
#include "device/journal.h"
#include "device/links.h"
#include "rewards/auth/firebase_auth.h"
#include "rewards/auth/player_api.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/tavra_sdk.h"
#include "sandbox/rewards/issued_codes.h"
#include "support/services_test.h"

namespace TavraSDK {
namespace {

using Auth::AuthObject;
using Auth::PlayerAPI;
using Settings::TavraSettings;

// Both ways into the game services fail, so the launch ends in the guest sign-in that the tests
// start from.
constexpr const char* SERVICES =
    "consent: accept\ngameServices: {automaticSignIn: {outcome: fail}, manualSignIn: {outcome: fail}}";

/// A guest signed in by attestation, with the provider list of the local rewards server. Links really open, through
/// an opener that does nothing: the test is the player's browser, and decides when the provider's page returns.
class ProviderSignInTest : public ::test::ServicesTest {
protected:
    void SetUp() override {
        const auto opener = folder.Write("bin/xdg-open", "#!/bin/sh\nexit 0\n");
        // The shell finds a command through PATH only if it may be executed.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // The folder goes in front of the old PATH, so this opener is found before one installed
        // on the machine, while other commands stay reachable.
        setenv("PATH", (opener.parent_path().string() + ":" + (path ? path : "")).c_str(), 1);
        opensLinks = true;
        // Both listeners must be in place before Launch, which waits for the sign-in that the
        // second one counts.
        device::Links::onOpened.Add(&subscriber, [this](const std::string& link) { opened.push_back(link); });
        PlayerAPI::onLoggedIn.Add(&subscriber, [this] { ++signIns; });
        Launch();
        // An access token equal to this one later shows that the guest is still the signed-in
        // player.
        guestToken = PlayerAPI::accessToken();
        // Launch ends with the guest's own sign-in counted; from here on the tests count just
        // theirs.
        signIns = 0;
    }

    void TearDown() override {
        base::WallClock::Run();
        // These errors are expected, since the setup makes the game services sign-in fail.
        log.TakeErrors("Play Games server code Login Failed");
    }

    /// Starts the game again on the same data, signed in as before.
    void Launch() {
        // The ASSERT macros return from this method alone, so after a failure here the caller goes
        // on.
        Relaunch(SERVICES);
        // Reset after the relaunch, so that the wait below ends with a sign-in of this launch and
        // not with an earlier one.
        signIns = 0;
        TavraSDK::Initialize();
        ASSERT_TRUE(Until([&] { return signIns > 0; }));
        auto config = TavraSettings::GetAuthConfig();
        ASSERT_TRUE(Until([&] { return config.isReady(); }));
        const auto objects = TavraSettings::authObjects();
        ASSERT_TRUE(objects);
        // A later launch overwrites the entries of the same name, so the map always holds the list
        // read last.
        for (const AuthObject& provider : objects->list) providers[provider.provider] = provider;
        ASSERT_TRUE(providers.contains("Google") && providers.contains("Discord")) << "named as the player reads them";
    }

    bool Until(const std::function<bool()>& condition, double seconds = 30) {
        // Turns the seconds into a number of frames and steps at most that many times. A condition
        // that already holds costs no step.
        for (int frames = static_cast<int>(seconds / ::test::FRAME_SECONDS); frames > 0 && !condition(); --frames) {
            // Lets running requests finish before the frame, so that the outcome depends on frames
            // and not on how fast the local server answers.
            device::Http::WaitUntilIdle(10);
            Step();
        }
        // Asked once more, because the last step may have fulfilled it.
        return condition();
    }
    void Wait(double seconds) {
        // The condition never holds, so the full time passes. Tests use this to give an unwanted
        // sign-in the time to happen.
        Until([] { return false; }, seconds);
    }

    /// Calls that reach the servers on the way from a return link to tokens.
    static size_t SignInCalls() {
        // Adds up the calls for the identity service, the redirect endpoint and the rewards
        // server's sign-in. Callers compare the sum before and after, so a call by any of these
        // routes shows.
        size_t calls = 0;
        for (const char* call : {"v1/accounts:signInWithIdp", "auth/redirect", "auth/{}"}) {
            calls += device::Journal::Calls("rewardsServer", call).size();
        }
        return calls;
    }

    /// The provider's part of its return address.
    std::string Prefix(const std::string& name) const { return providers.at(name).deeplinkParameters.deeplinkPrefix; }

    /// A provider reached directly, not through the rewards server.
    AuthObject Direct(const std::string& name) {
        // Works on a copy, so the entry in `providers` keeps its address for the other cases.
        AuthObject provider = providers.at(name);
        provider.authUrl = TavraSettings::identityUrl() + "provider";
        return provider;
    }

    /// Where the provider's page returns to, as a browser would be sent.
    std::string Visit(const std::string& page) {
        // Redirects are not followed: the target has the game's own scheme, which an HTTP client
        // cannot fetch, and the target itself is the result wanted here.
        auto answer = device::Http::Send({.url = page, .followRedirects = false});
        EXPECT_TRUE(Until([&] { return answer.isReady(); }));
        // Without an answer in time there is no result to read, so the address is empty.
        return answer.isReady() ? answer.result().header("Location") : "";
    }

    /// Starts the player's sign-in and visits the page that the game opens for it; the return is held back.
    std::string StartOwn(const AuthObject& provider, const std::string& route) {
        // `opened` keeps the links of earlier sign-ins too, so a new page is recognised by the
        // growing count.
        const size_t before = opened.size();
        PlayerAPI::LoginAuth(provider, route);
        EXPECT_TRUE(Until([&] { return opened.size() > before; }));
        // Without this, back() would give an old page, or be called on an empty vector.
        if (opened.size() == before) return "";
        std::string page = opened.back();
        // The direct provider's address names no provider of the page's own.
        if (page.find("provider=") == std::string::npos) page += "&provider=" + provider.provider;
        return Visit(page);
    }

    /// What another party gets back from the provider's flow for an account of its own: with a state and a nonce of
    /// its own, or with neither.
    std::string Others(const std::string& name, bool withStateAndNonce) {
        std::string page = TavraSettings::identityUrl() + "provider?provider=" + name +
                           "&redirect_uri=" + TavraSettings::_DeeplinkURL() + Prefix(name) + "&login_hint=mallory";
        // The game's own states are 24 characters long, so one of 40 can never match the player's.
        if (withStateAndNonce) page += "&nonce=" + Auth::AuthObject::GenerateNonce() + "&state=" + std::string(40, 'm');
        return Visit(page);
    }

    static std::string Slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        // A file that cannot be opened gives an empty text.
        text << in.rdbuf();
        return text.str();
    }

    /// The values that the provider returned: none may be kept anywhere in the clear.
    static std::vector<std::string> SecretsOf(const std::string& link) {
        std::vector<std::string> secrets;
        // Everything after the # is read as name=value pairs. From
        // #id_token=A&access_token=B&state=C come A, B and C, in that order.
        const std::string fragment = link.substr(link.find('#') + 1);
        for (const std::string& part : base::Split(fragment, '&')) {
            const size_t equals = part.find('=');
            // Cut at the first equals sign, so that Base64 padding at the end of a value stays
            // part of it. The value is unescaped because the game would store it in that form.
            if (equals != std::string::npos) secrets.push_back(base::UnescapeUrl(part.substr(equals + 1)));
        }
        return secrets;
    }

    // The secrets must not be empty: an empty string is found in every text, and the check would
    // fail.
    void ExpectKeptSecret(const std::vector<std::string>& secrets) {
        // Gives the game a few frames to write its files before they are searched.
        Step(5);
        for (const auto& file : {dataFolder() / "preferences.db", dataFolder() / "journal.jsonl"}) {
            const std::string text = Slurp(file);
            for (const std::string& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << file;
        }
        for (const std::string& secret : secrets) EXPECT_EQ(log.Count(secret), 0) << secret;
    }

    /// An identity token of the provider's form whose claims hold `nonce`, which no provider issued.
    static std::string ForgedIdToken(const std::string& nonce) {
        std::string claims = device::EncodeBase64(base::Json{{"sub", "forged"}, {"nonce", nonce}}.dump());
        // Identity tokens use the URL form of Base64: no padding, a minus for the plus and an
        // underscore for the slash. With the ordinary alphabet the claims might not decode, and
        // the token would be refused before its nonce is looked at.
        std::erase(claims, '=');
        std::ranges::replace(claims, '+', '-');
        std::ranges::replace(claims, '/', '_');
        return "eyJhbGciOiJSUzI1NiJ9." + claims + ".FORGED-SIGNATURE";
    }

    std::map<std::string, AuthObject> providers;
    std::vector<std::string> opened;
    std::string guestToken;
    int signIns = 0;
};

TEST_F(ProviderSignInTest, AnotherPartysReturnSignsNobodyInAndLinksNothingWhileThePlayersOwnIsPending) {
    struct Case {
        const char* what;
        std::string provider;
        std::string route;
        bool direct;
    };
    const std::vector<Case> cases = {
        {"sign-up through the identity service, started by the rewards server", "Google", "register", false},
        {"linking through the identity service, started by the rewards server", "Google", "link", false},
        {"sign-up by the redirect endpoint", "Discord", "register", false},
        {"linking at a provider reached directly", "Google", "link", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        signIns = 0;
        // The cases run one after the other on the same player, so this is the guest's token in
        // the first case and the token of the previous sign-in after that.
        const std::string before = PlayerAPI::accessToken();
        const std::string own = StartOwn(each.direct ? Direct(each.provider) : providers.at(each.provider), each.route);
        ASSERT_TRUE(base::Contains(own, "&state=")) << own;
        ASSERT_TRUE(PlayerAPI::isAuthPending());

        const size_t calls = SignInCalls();
        // The log covers the whole test, so each case compares with its own starting count; its
        // two forged links add 2.
        const int dropped = log.Count("Dropped a provider's return link that is not of the sign-in under way");
        std::vector<std::string> forged;
        for (const bool withStateAndNonce : {true, false}) {
            forged.push_back(Others(each.provider, withStateAndNonce));
            // Makes sure that the provider really issued tokens to the other party. If the page
            // had returned an error, dropping the link would prove nothing.
            ASSERT_TRUE(
                forged.back().starts_with(TavraSettings::_DeeplinkURL() + Prefix(each.provider) + "#id_token="));
            device::Links::onReceived.Raise(forged.back());
        }
        Wait(3);
        EXPECT_EQ(SignInCalls(), calls) << "nothing of the forged returns reached a server";
        EXPECT_EQ(PlayerAPI::accessToken(), before);
        EXPECT_EQ(signIns, 0);
        EXPECT_TRUE(PlayerAPI::isAuthPending()) << "the player's own sign-in goes on";
        EXPECT_EQ(log.Count("Dropped a provider's return link that is not of the sign-in under way"), dropped + 2);
        ExpectKeptSecret(SecretsOf(forged[0]));
        // The other party's tokens are still unused: nobody was signed in or linked with them.
        for (const std::string& link : forged) {
            const std::vector<std::string> tokens = SecretsOf(link);
            ASSERT_GE(tokens.size(), 2u);
            for (const std::string& token : {tokens[0], tokens[1]}) {
                EXPECT_TRUE(sandbox::IssuedCodes::Redeem(sandbox::IssuedCodes::Kind::ProviderToken, token));
            }
        }

        // The player's genuine return still works after both forged ones, so dropping those did
        // not use up the pending sign-in.
        device::Links::onReceived.Raise(own);
        ASSERT_TRUE(Until([&] { return signIns > 0; }));
        EXPECT_TRUE(PlayerAPI::hasTavraID());
        EXPECT_NE(PlayerAPI::accessToken(), before);
        EXPECT_FALSE(PlayerAPI::isAuthPending());
        std::vector<std::string> secrets = SecretsOf(own);
        // The tokens issued for the sign-in must stay out of the files and the log as well, not
        // just the values in the link.
        secrets.push_back(PlayerAPI::accessToken());
        secrets.push_back(PlayerAPI::refreshToken());
        ExpectKeptSecret(secrets);

        // Once: the same return again signs nobody in.
        const size_t done = SignInCalls();
        const std::string tokens = PlayerAPI::accessToken();
        device::Links::onReceived.Raise(own);
        Wait(3);
        EXPECT_EQ(SignInCalls(), done);
        EXPECT_EQ(PlayerAPI::accessToken(), tokens);
        EXPECT_EQ(signIns, 1);
        Wait(6);  // past the rate limits of the sign-in posts
    }
    // Three of the four cases end at the identity service and the Discord one at the redirect
    // endpoint. Higher numbers would mean that a forged or repeated return was sent on.
    EXPECT_EQ(device::Journal::Calls("rewardsServer", "v1/accounts:signInWithIdp").size(), 3u);
    EXPECT_EQ(device::Journal::Calls("rewardsServer", "auth/redirect").size(), 1u);
}

TEST_F(ProviderSignInTest, APendingSignInEndsAfterTenMinutesAndAtRestart) {
    const AuthObject provider = providers.at("Google");
    std::string own = StartOwn(provider, "register");
    // One second past the limit, so that the pending sign-in has just run out.
    base::WallClock::Advance(base::TimeSpan::FromMinutes(PlayerAPI::AUTH_PENDING_MINUTES) +
                             base::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(PlayerAPI::isAuthPending());
    const size_t calls = SignInCalls();
    device::Links::onReceived.Raise(own);
    Wait(3);
    EXPECT_EQ(SignInCalls(), calls);
    EXPECT_EQ(signIns, 0);
    // A return with nothing pending has a log text of its own, different from the one for a return
    // that does not match.
    EXPECT_EQ(log.Count("Dropped a provider's return link: no sign-in is under way"), 1);

    Wait(6);
    own = StartOwn(provider, "register");
    ASSERT_TRUE(PlayerAPI::isAuthPending());
    // Restarts on the same data while a sign-in is pending. The guest's session survives this, but
    // the pending sign-in does not.
    Launch();
    EXPECT_FALSE(PlayerAPI::isAuthPending());
    const size_t afterRestart = SignInCalls();
    device::Links::onReceived.Raise(own);
    Wait(3);
    EXPECT_EQ(SignInCalls(), afterRestart);
    EXPECT_EQ(PlayerAPI::accessToken(), guestToken);
    EXPECT_FALSE(PlayerAPI::hasTavraID());
}

TEST_F(ProviderSignInTest, AReturnWithTheRightStateButAnotherNonceSignsNobodyIn) {
    const std::string own = StartOwn(providers.at("Google"), "register");
    // Takes the genuine state over from the player's own link, so that the nonce alone is wrong.
    const std::string state = own.substr(own.find("&state="));
    const std::string forged = TavraSettings::_DeeplinkURL() + "google#id_token=" + ForgedIdToken("another-nonce") +
                               "&access_token=FORGED-ACCESS" + state;
    const size_t calls = SignInCalls();
    device::Links::onReceived.Raise(forged);
    Wait(3);
    EXPECT_EQ(SignInCalls(), calls);
    EXPECT_EQ(log.Count("whose identity token is of another sign-in"), 1);
    EXPECT_EQ(PlayerAPI::accessToken(), guestToken);
    // The matching state is spent even though the nonce was refused, so the player has to start a
    // new sign-in.
    EXPECT_FALSE(PlayerAPI::isAuthPending()) << "its state was used";
}

TEST_F(ProviderSignInTest, AForgedLinkSignsNobodyIn) {
    const std::string discord = Others("Discord", true);
    const std::string google = Others("Google", true);
    // The links below that borrow these tokens differ just in the address, so it is the address
    // that gets them dropped.
    const std::string tokens = google.substr(google.find('#'));
    struct Case {
        const char* what;
        bool pending;
        std::string link;
    };
    // The return address must match from its very beginning, and it must end where the query or
    // the fragment starts. Hence one case with the right text in the middle of another address and
    // one with extra letters after the provider's name.
    const std::vector<Case> cases = {
        {"no provider sign-in under way", false, google},
        {"another game's address", true, "othergame://rewardsgoogle" + tokens},
        {"the prefix inside another address", true, "https://evil.example/?to=yumora://rewardsgoogle" + tokens},
        {"an address that only begins like the return", true, "yumora://rewardsgoogleevil" + tokens},
        {"another provider's return", true, discord},
    };
    for (const Case& forged : cases) {
        SCOPED_TRACE(forged.what);
        // The page is not visited here: a pending sign-in is enough to test which addresses are
        // accepted.
        if (forged.pending) PlayerAPI::LoginAuth(Direct("Google"), "login");
        const size_t calls = SignInCalls();
        device::Links::onReceived.Raise(forged.link);
        Wait(3);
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
    Wait(1);
    EXPECT_EQ(SignInCalls(), calls);
    EXPECT_EQ(log.Count("none was started in this run"), 1);

    // A provider's values that come after a query of the return address's own.
    const AuthObject provider = Direct("Google");
    const std::string link = StartOwn(provider, "register");
    const size_t fragment = link.find('#');
    ASSERT_NE(fragment, std::string::npos);
    // Puts ?s=1 between the address and the fragment, giving an address of the form
    // ...google?s=1#id_token=...; the tokens must still be read from the fragment.
    device::Links::onReceived.Raise(link.substr(0, fragment) + "?s=1" + link.substr(fragment));
    ASSERT_TRUE(Until([&] { return signIns > 0; }));
    EXPECT_TRUE(PlayerAPI::hasTavraID());

    // A refusal of the identity service logs its message, and none of the tokens that the link carried.
    Wait(6);
    PlayerAPI::LoginAuth(provider, "login");
    // A directly reached provider's page is opened within LoginAuth, so the newest link is already
    // this one.
    const std::string page = opened.back();
    // With the genuine nonce and state the link passes the game's own checks. The refusal then
    // comes from the identity service, whose answer is what this part tests.
    const std::string nonce = base::Url::Parse(page)->QueryValue("nonce").value_or("");
    const std::string state = base::Url::Parse(page)->QueryValue("state").value_or("");
    // The state is Base64 and can hold a plus, which must be escaped to arrive unchanged.
    const std::string forged = "yumora://rewardsgoogle?s=1#id_token=" + ForgedIdToken(nonce) +
                               "&access_token=FORGED-ACCESS&state=" + base::EncodeQueryValue(state);
    device::Links::onReceived.Raise(forged);
    ASSERT_TRUE(Until([&] { return log.Count("firebase idp failed: ") > 0; }));
    EXPECT_EQ(log.TakeErrors("firebase idp failed: INVALID_IDP_RESPONSE"), 1);
    // Both made-up tokens contain this word, so one search covers the two.
    EXPECT_EQ(log.Count("FORGED"), 0);
    log.TakeErrors("there does not seem to be a message object");  // this scene has no screens
}

TEST_F(ProviderSignInTest, TheSignInAddressCarriesTheProvidersValuesInOrder) {
    AuthObject provider = providers.at("Google");
    provider.authUrl = "https://accounts.example/authorize";
    // Fixed values with a plus, a slash and equals signs show the escaping: the plus becomes %2B,
    // the other two stay as they are.
    const Auth::AuthBinding binding{.state = "st+te/1==", .nonce = "no+ce/1=="};
    EXPECT_EQ(provider.getAuthURL(binding),
              "https://accounts.example/authorize?client_id=sandbox-client&response_type=token"
              "&redirect_uri=yumora://rewardsgoogle&nonce=no%2Bce/1==&state=st%2Bte/1==&prompt=select_account")
        << "the custom values come last, read back from the stored list";
    // The log shows the address without the nonce and the state, which the next two checks
    // confirm.
    EXPECT_EQ(log.Count("got full url: https://accounts.example/authorize"), 1);
    EXPECT_EQ(log.Count("no%2Bce"), 0);
    EXPECT_EQ(log.Count("st%2Bte"), 0);

    // Fresh values each time: a nonce of 24 Base64 characters, and a state as long.
    const std::string url = provider.getAuthURL();
    const auto parsed = base::Url::Parse(url);
    ASSERT_TRUE(parsed);
    const std::string nonce = parsed->QueryValue("nonce").value_or("");
    EXPECT_EQ(nonce.size(), 24u);
    EXPECT_TRUE(device::DecodeBase64(nonce));
    EXPECT_EQ(parsed->QueryValue("state").value_or("").size(), 24u);
    // Two calls without a binding must differ, or a sign-in could be confused with an earlier one.
    EXPECT_NE(provider.getAuthURL(), url);

    // Without a client id, a response type or a return by deep link, only the nonce, the state and the custom
    // values remain.
    provider.oAuthClientID.clear();
    provider.authResponseType.clear();
    provider.requiresDeeplink = false;
    // The custom values keep their order, and the number 0 is sent as 0 instead of being left out
    // as empty.
    provider.requestCustomParams = {{"prompt", "consent"}, {"max_age", 0}};
    EXPECT_EQ(provider.getAuthURL(binding),
              "https://accounts.example/authorize?nonce=no%2Bce/1==&state=st%2Bte/1==&prompt=consent&max_age=0");
}

}  // namespace
}  // namespace TavraSDK
