#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/text/strings.h"
#include "crosspromo/tracking/impression_and_click.h"
#include "device/files.h"
#include "device/http.h"
#include "rewards/auth/player_api.h"
#include "rewards/media/url_handler.h"
#include "rewards/web/connection_manager.h"
#include "sdk/rewards_servers.h"
#include "support/services_test.h"
#include "support/test_server.h"

namespace {

/// What a server may send as a page or store link: each must open nothing.
constexpr const char* BAD_LINKS[] = {"file:///x", "--help", "javascript:alert(1)"};
/// A link that opens, so that each way is seen to reach the opener at all.
constexpr const char* GOOD_LINK = "https://example.test/page";

/// The services with links that really open, through an opener that only notes what it was given.
class LinksTest : public test::ServicesTest {
protected:
    void SetUp() override {
        opener = folder.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        setenv("PATH", (opener.parent_path().string() + ":" + (path ? path : "")).c_str(), 1);
        opensLinks = true;
        Relaunch("consent: accept\ncrossPromo: {queue: empty}");
        sdk::Provide<sdk::IRewardsServers>(&servers);
        TavraSDK::ConnectionManager::setConnectedWifi(true);
        TavraSDK::ConnectionManager::setConnectedApi(true);
        TavraSDK::Auth::PlayerAPI::setLoggedIn(true);
    }

    bool Until(const std::function<bool()>& condition, double seconds = 10) {
        for (int frames = static_cast<int>(seconds / test::FRAME_SECONDS); frames > 0 && !condition(); --frames) {
            device::Http::WaitUntilIdle(10);
            Step();
        }
        return condition();
    }

    /// What reached the opener so far.
    std::vector<std::string> Opened() const {
        return base::Split(device::Files::Read(opener.string() + ".log").value_or(""), '\n', base::EmptyParts::Drop);
    }
    /// What reached the opener once it has `count` links, or after some seconds; openers run apart from the game.
    std::vector<std::string> Opened(size_t count) const {
        for (int wait = 0; wait < 1000 && Opened().size() < count; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Any link opened before the last one has arrived by now; one after it would be given the time too.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Opened();
    }

    /// Clicks a cross-promotion ad whose link is `url`, as its page or as its store link.
    void Click(const std::string& url, bool asWebUrl) {
        Tessel::CrossPromo::DisplayedAdInfo info;
        (asWebUrl ? info.webUrl : info.storeUrl) = url;
        Tessel::CrossPromo::ClickTargetUsingV3Waterfall target;
        target.Initialize();
        const base::Future<bool> result = target.ExecuteClick(Tessel::CrossPromo::AdUnit::Interstitial, info);
        EXPECT_TRUE(Until([&] { return result.isReady(); })) << url;
    }

    /// A provider sign-in that starts on the rewards server, whose answer names the page to open.
    void SignInAt(const std::string& url) {
        server.On("/api/v1/auth/login", {.body = base::Json{{"url", url}}.dump()});
        TavraSDK::Auth::AuthObject provider;
        provider.provider = "Google";
        provider.authUrl = servers.RewardsServer() + "auth/start";
        TavraSDK::Auth::PlayerAPI::LoginAuth(provider, "login");
        Until([&] { return server.Requests("/api/v1/auth/login").size() > requests; });
        ++requests;
        // Until the same route may be asked for again.
        Until([] { return false; }, TavraSDK::Auth::PlayerAPI::AUTH_ROUTE_RATE_LIMIT + 0.5);
    }

    /// A provider whose own page, as the server's provider list names it, opens directly.
    static void OpenProvider(const std::string& url) {
        TavraSDK::Auth::AuthObject provider;
        provider.provider = "Discord";
        provider.authUrl = url;
        TavraSDK::Auth::PlayerAPI::LoginAuth(provider, "login");
    }

    struct Servers : base::Object, sdk::IRewardsServers {
        explicit Servers(test::TestServer& server) : server(server) {}
        std::string RewardsServer() override { return server.Url("/api/v1/"); }
        std::string IdentityService() override { return server.Url("/identity/"); }
        test::TestServer& server;
    };

    std::filesystem::path opener;
    test::TestServer server;
    Servers servers{server};
    size_t requests = 0;
};

TEST_F(LinksTest, AServersPageOrStoreLinkOfAnotherKindOpensNothing) {
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> ways = {
        {"a cross-promotion ad's page", [&](const std::string& url) { Click(url, true); }},
        {"a cross-promotion ad's store link", [&](const std::string& url) { Click(url, false); }},
        {"a rewards screen's link", [](const std::string& url) { UrlHandler::HandleUrl(url); }},
        {"a sign-in page named by the rewards server", [&](const std::string& url) { SignInAt(url); }},
        {"a provider's page from the provider list", [](const std::string& url) { OpenProvider(url); }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        const size_t before = Opened().size();
        for (const char* link : BAD_LINKS) open(link);
        EXPECT_EQ(log.TakeErrors("Refused to open a link"), std::size(BAD_LINKS)) << "each refused by the one check";
        open(GOOD_LINK);
        const std::vector<std::string> opened = Opened(before + 1);
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_TRUE(opened.back().starts_with(GOOD_LINK)) << opened.back();
    }
}

}  // namespace
