#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "sandbox/crosspromo/cross_promo_settings.h"
#include "sandbox/local_server.h"
#include "sandbox/sandbox_settings.h"
#include "sdk/cross_promo_servers.h"

namespace sandbox {

/// The cross-promotion server: queues of three games of our own, their creatives and pages, and trackers that count
/// their hits. It starts when its address is first asked for.
class CrossPromoServerStandIn : public StandIn, public sdk::ICrossPromoServers {
public:
    explicit CrossPromoServerStandIn(const SandboxSettings& settings);
    /// Lets a hanging answer go, so that the server can stop.
    ~CrossPromoServerStandIn() override;

    std::string QueueServer() override { return Address(); }
    std::string BannerHost() override { return Address() + "/pages/banner.html"; }

    /// How often a path was requested, tracker or file; any thread.
    int Hits(const std::string& path) const;
    /// The body of the last request of the ads' queue, not of the More Games page's.
    std::string LastQueueBody() const;
    /// The game whose bundle id is this, for tests.
    static const std::vector<std::string>& BundleIds();
    /// In the data folder: the port of the last launch.
    static constexpr const char* PORT_FILE = "cross_promo_server_port";

private:
    std::string Address();
    /// Runs on the server's thread.
    LocalServer::Response Handle(const LocalServer::Request& request);
    LocalServer::Response Queue(const LocalServer::Request& request, QueueServerState state, bool isMoreGames);
    std::optional<LocalServer::Response> File(const std::string& path) const;

    const SandboxSettings& _settings;
    // The server's thread reads copies, refreshed whenever the address is asked for.
    std::atomic<QueueServerState> _queueState = QueueServerState::Up;
    std::atomic<QueueServerState> _moreGamesState = QueueServerState::Up;
    std::atomic<float> _hangSeconds = 0;
    mutable std::mutex _lock;
    std::condition_variable _stopping;
    bool _isStopping = false;
    std::vector<std::string> _missingFiles;
    std::string _videoContentType;
    std::map<std::string, int> _hits;
    std::string _lastQueueBody;
    std::map<std::string, std::string> _icons;  ///< PNG bytes by path.
    /// The server's address, for its own answers: its thread may still answer while `_server` is being destroyed.
    std::string _url;
    std::optional<LocalServer> _server;
};

}  // namespace sandbox
