#include "rewards/rewards_test.h"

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

}  // namespace
}  // namespace TavraSDK::WebRequests
