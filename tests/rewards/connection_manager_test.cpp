/*
 * Checks the loop that probes the public settings and turns the results into connection events.
 * The fixture subscribes to the three events and appends a letter for each, so a test compares one
 * string for both their number and their order. Server answers are set before Init or between
 * probes, and time is then pumped past the next probe.
 */
#include "rewards/web/connection_manager.h"

#include "device/network.h"
#include "rewards/rewards_test.h"
#include "rewards/treasure/treasure_settings.h"

namespace TavraSDK {
namespace {

class ConnectionManagerTest : public test::RewardsTest {
protected:
    ConnectionManagerTest() {
        ConnectionManager::onConnectedInternetOnly.Add(&subscriber, [this] { events += 'i'; });
        ConnectionManager::onConnectedAPI.Add(&subscriber, [this] { events += 'a'; });
        ConnectionManager::onDisconnected.Add(&subscriber, [this] { events += 'd'; });
    }

    // Letters in order of arrival: i for internet, a for the API, d for disconnected.
    std::string events;
};

TEST_F(ConnectionManagerTest, TheFirstProbeEndsWithOneEventAndLaterOnesOnlyWithChanges) {
    On("settings/public", {.body = R"({"treasurePendingTime":15,"treasureRollTime":5})"});
    ConnectionManager::Init();
    // The second call must not start another loop; the request count below would show it.
    ConnectionManager::Init();
    Pump(1);
    EXPECT_EQ(events, "ia");
    EXPECT_TRUE(ConnectionManager::isConnectedApi() && ConnectionManager::isConnectedWifi());
    EXPECT_TRUE(ConnectionManager::firstCheck());
    // The server gives minutes and the settings keep seconds: 15 becomes 900, and 5 becomes 300.
    EXPECT_EQ(TreasureSettings::treasurePendingTime, 900);
    EXPECT_EQ(TreasureSettings::treasreRollTime, 300);

    Pump(35);
    // Within 36 seconds one loop probes at the start and once more. The second success changes
    // nothing, so it adds no event.
    EXPECT_EQ(Received("settings/public").size(), 2) << "one loop";
    EXPECT_EQ(events, "ia");

    On("settings/public", {.status = 503});
    device::Network::setReachability(device::Reachability::NotReachable);
    Pump(35);
    EXPECT_EQ(events, "iad") << "both lost, one event";
    EXPECT_FALSE(ConnectionManager::isConnectedApi() || ConnectionManager::isConnectedWifi());
    EXPECT_EQ(TreasureSettings::treasurePendingTime, 900) << "kept when a probe fails";
}

TEST_F(ConnectionManagerTest, AFailedFirstProbeWhileOnlineDisconnects) {
    On("settings/public", {.status = 500});
    ConnectionManager::Init();
    Pump(1);
    // The device is online, so the internet event still comes first; the failed probe then reports
    // the disconnection.
    EXPECT_EQ(events, "id");
    EXPECT_TRUE(ConnectionManager::isConnectedWifi());
    EXPECT_FALSE(ConnectionManager::isConnectedApi());

    On("settings/public", {.body = "{}"});
    Pump(35);
    // Only the API comes back. The internet was never lost, so its event is not repeated.
    EXPECT_EQ(events, "ida");
}

TEST_F(ConnectionManagerTest, AScreensFetchOfThePublicSettingsDoesNotHoldUpTheProbe) {
    On("settings/public", {.body = "{}"});
    GoOnline();
    const auto screen = WebRequests::RequestHandler::DoGet("settings/public", 30, true);
    ConnectionManager::Init();
    Pump(1);
    EXPECT_TRUE(screen.result().success);
    // The screen's fetch is still open when the probe starts, and both have to reach the server as
    // separate requests.
    EXPECT_EQ(Received("settings/public").size(), 2);
    EXPECT_EQ(events, "a") << "the flags were set before: only the first probe's event";
}

}  // namespace
}  // namespace TavraSDK
