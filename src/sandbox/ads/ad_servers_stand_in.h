#pragma once

#include <atomic>
#include <optional>

#include "sandbox/local_server.h"
#include "sandbox/sandbox_settings.h"
#include "sdk/ad_servers.h"

namespace sandbox {

/// The impression server and the reachability page, on a local server that starts when it is first needed.
class AdServersStandIn : public StandIn, public sdk::IAdServers {
public:
    explicit AdServersStandIn(const SandboxSettings& settings);

    std::string ImpressionServer() override { return Address(); }
    std::string ReachabilityPage() override;

private:
    std::string Address();
    /// Runs on the server's thread.
    LocalServer::Response Handle(const LocalServer::Request& request) const;

    const SandboxSettings& _settings;
    // The server's thread cannot read the settings, so it gets a copy whenever an address is asked for.
    std::atomic<ServerState> _impressionServer = ServerState::Up;
    std::atomic<ServerState> _reachabilityPage = ServerState::Up;
    std::optional<LocalServer> _server;
};

}  // namespace sandbox
