#include "rewards/auth/firebase_auth.h"
#include "rewards/rewards_test.h"
#include "rewards/web/origin.h"

namespace TavraSDK::WebRequests {
namespace {

using ::test::Reply;

class BearerTest : public test::RewardsTest {
protected:
    BearerTest() {
        GoOnline();
        Auth::PlayerAPI::setAccessToken("bearer-that-stays-home");
        other.On("/landing", {.body = "{}"});
    }

    /// "127.0.0.1:port" of a server.
    static std::string HostAndPort(const ::test::TestServer& of) {
        const std::string url = of.Url();
        return url.substr(url.find("://") + 3);
    }

    ::test::TestServer other;
};

TEST_F(BearerTest, NoRedirectTakesTheBearerToAnotherOrigin) {
    // Addresses of the other server written so that a careless reading finds the rewards server in them.
    const std::string home = HostAndPort(server);
    const std::string away = HostAndPort(other);
    const std::string targets[] = {
        other.Url("/landing"),
        "//" + away + "/landing",
        "HTTP://" + away + "/landing",
        "http://" + home + "@" + away + "/landing",
        "http://" + home + ":x@" + away + "/landing",
        "http://localhost:" + away.substr(away.find(':') + 1) + "/landing",
    };
    int index = 0;
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        const std::string path = "hop" + std::to_string(index++);
        On(path, Reply::Redirect(target));
        // Through a redirect of the rewards server's own, as a chain of hops would go.
        On(path + "/start", Reply::Redirect("/api/v1/" + path));
        const size_t before = other.Requests("/landing").size();
        Await(RequestHandler::DoGet(path + "/start", 30));
        const auto arrived = other.Requests("/landing");
        ASSERT_EQ(arrived.size(), before + 1);
        for (const auto& [name, value] : arrived.back().headers) {
            EXPECT_EQ(value.find("bearer-that-stays-home"), std::string::npos) << name;
        }
        ASSERT_EQ(Received(path).size(), 1u);
        EXPECT_EQ(Header(Received(path).back(), "Authorization"), "Bearer bearer-that-stays-home");
    }
}

TEST_F(BearerTest, AWholeAddressGetsTheBearerOnlyOnTheRewardsServersOrigin) {
    // A provider's redirect endpoint, posted through the request layer with its address as it stands.
    other.On("/auth/redirect", {.body = "{}"});
    On("auth/redirect", {.body = "{}"});
    const base::Json body = {{"access_token", "provider-token"}};
    EXPECT_TRUE(Await(RequestHandler::DoPost(other.Url("/auth/redirect"), body, 3, false)).success);
    ASSERT_EQ(other.Requests("/auth/redirect").size(), 1u);
    EXPECT_EQ(Header(other.Requests("/auth/redirect").back(), "Authorization"), "");
    EXPECT_TRUE(Await(RequestHandler::DoPost(server.Url("/api/v1/auth/redirect"), body, 3, false)).success);
    ASSERT_EQ(Received("auth/redirect").size(), 1u);
    EXPECT_EQ(Header(Received("auth/redirect").back(), "Authorization"), "Bearer bearer-that-stays-home");

    // The identity service's posts carry the provider's tokens: only to its own origin, by the same rule.
    other.On("/identity/v1/accounts:signInWithIdp", {.body = "{}"});
    server.On("/identity/v1/accounts:signInWithIdp", {.body = "{}"});
    for (const auto* to : {&other, &server}) {
        std::optional<bool> sent;
        Auth::FirebaseAuth::DoPost(to->Url("/identity/v1/accounts:signInWithIdp?key=k"), body,
                                   [&](bool success, const base::Json&) { sent = success; });
        for (int frames = 0; !sent && frames < 600; ++frames) Pump(::test::FRAME_SECONDS);
        EXPECT_EQ(sent, to == &server);
        EXPECT_EQ(to->Requests("/identity/v1/accounts:signInWithIdp").size(), to == &server ? 1u : 0u);
    }
}

TEST(SecretOriginTest, OnlyTheSameSchemeHostAndPortOverASafeTransportMayCarrySecrets) {
    const std::string local = "http://127.0.0.1:8080/api/v1/";
    const std::string remote = "https://rewards.example/api/v1/";
    const struct {
        std::string address;
        std::string base;
        bool mayCarry;
    } cases[] = {
        {"http://127.0.0.1:8080/auth/redirect", local, true},
        {"HTTP://127.0.0.1:8080/x", local, true},
        {"http://127.0.0.1:8081/x", local, false},
        {"http://127.0.0.2:8080/x", local, false},
        {"http://localhost:8080/x", local, false},
        {"https://127.0.0.1:8080/x", local, false},
        {"http://127.0.0.1:8080@evil.example/x", local, false},
        {"http://127.0.0.1:8080\\@evil.example/x", local, false},
        {"http://evil.example\\@127.0.0.1:8080/x", local, false},
        {"https://rewards.example:443/x", remote, true},
        {"https://REWARDS.example/x", remote, true},
        {"http://rewards.example/x", remote, false},
        {"https://rewards.example.evil.example/x", remote, false},
        {"https://rewards.example:8443/x", remote, false},
        {"http://rewards.example/x", "http://rewards.example/", false},
        {"http://127.evil.example:8080/x", "http://127.evil.example:8080/", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(MayCarrySecrets(each.address, each.base), each.mayCarry) << each.address << " for " << each.base;
    }
    for (const char* loopback : {"http://127.0.0.1/", "http://127.1.2.3:9/", "http://[::1]:9/", "http://localhost/"}) {
        EXPECT_TRUE(IsSafeTransport(loopback)) << loopback;
    }
    for (const char* away : {"http://127.evil.example/", "http://127.0.0.256/", "http://127.0.0/", "http://10.0.0.1/",
                             "ftp://127.0.0.1/", "127.0.0.1/"}) {
        EXPECT_FALSE(IsSafeTransport(away)) << away;
    }
}

}  // namespace
}  // namespace TavraSDK::WebRequests
