/*
 * Gives the rewards tests a running engine whose requests go to a loopback server, and helpers to
 * script replies, advance time and read what arrived. Time is simulated but the network is real,
 * so Pump alternates between waiting for the network and stepping a frame, and Await is built on
 * it.
 */
#pragma once

#include <string>

#include "app/application.h"
#include "device/http.h"
#include "rewards/auth/player_api.h"
#include "rewards/tavra_sdk.h"
#include "rewards/web/connection_manager.h"
#include "rewards/web/request_handler.h"
#include "sdk/rewards_servers.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace TavraSDK::test {

/// An engine, the registered types and a loopback rewards server at "/api/v1/".
class RewardsTest : public ::test::EngineTest {
protected:
    RewardsTest() {
        app::RegisterTypes();
        sdk::Provide<sdk::IRewardsServers>(&servers);
        // Runs after the types and the server addresses are in place, so the first frames already
        // find them.
        Step(2);
    }
    // Runs before the members are destroyed, so the SDK closes while the server and its addresses
    // still exist.
    ~RewardsTest() override { TavraSDK::Close(); }

    /// Steps frame by frame, letting the network keep up with the simulated clock.
    void Pump(double seconds) {
        for (int frames = base::RoundToInt(seconds / ::test::FRAME_SECONDS); frames > 0; --frames) {
            device::Http::WaitUntilIdle(10);
            Step();
        }
        // Lets requests started by the last frame reach the server before the test looks at
        // Received.
        device::Http::WaitUntilIdle(10);
    }

    WebRequests::WebResponse Await(const WebRequests::WebCall& call) {
        for (int frames = 0; !call.isReady() && frames < 600; ++frames) Pump(::test::FRAME_SECONDS);
        EXPECT_TRUE(call.isReady());
        // After 600 frames without an answer the test fails and gets a default response, so
        // result() is not read from an unready call.
        return call.isReady() ? call.result() : WebRequests::WebResponse{};
    }

    /// The flags that let ordinary requests through.
    static void GoOnline(bool signedIn = true) {
        ConnectionManager::setConnectedWifi(true);
        ConnectionManager::setConnectedApi(true);
        Auth::PlayerAPI::setLoggedIn(signedIn);
    }

    std::vector<::test::ReceivedRequest> Received(const std::string& path) const {
        return server.Requests("/api/v1/" + path);
    }
    void On(const std::string& path, ::test::Reply reply) { server.On("/api/v1/" + path, std::move(reply)); }

    static std::string Header(const ::test::ReceivedRequest& request, std::string_view name) {
        for (const auto& [key, value] : request.headers) {
            // The name must match exactly, case included; a missing header and an empty one both
            // give "".
            if (key == name) return value;
        }
        return "";
    }

    struct Servers : base::Object, sdk::IRewardsServers {
        explicit Servers(::test::TestServer& server) : server(server) {}
        std::string RewardsServer() override { return server.Url("/api/v1/"); }
        std::string IdentityService() override { return server.Url("/identity/"); }
        ::test::TestServer& server;
    };

    ::test::TestServer server;
    // Declared after server, because it keeps a reference to it and members are built in this
    // order.
    Servers servers{server};
};

}  // namespace TavraSDK::test
