#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "base/object.h"
#include "sandbox/local_server.h"
#include "sdk/cross_promo_servers.h"
#include "sdk/rewards_servers.h"

namespace fuzz {

/// A server on this machine that stands for the rewards and the cross-promotion servers of the running game, and
/// answers what the current fuzz input tells it to.
class AnswerServer : public base::Object, public sdk::IRewardsServers, public sdk::ICrossPromoServers {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    /// The answer to a request, or none for a 404. Runs on the server's thread.
    using Router = std::function<std::optional<Answer>(const sandbox::LocalServer::Request&)>;

    /// Takes the place of the stand-ins from now on.
    AnswerServer();

    /// Each request from now on gets what `route` gives it.
    void Route(Router router);
    /// Requests that arrived since the last `Route`.
    int requests() const;

    std::string RewardsServer() override { return _server.url() + "/api/v1/"; }
    std::string IdentityService() override { return _server.url() + "/identity/"; }
    std::string QueueServer() override { return _server.url(); }
    std::string BannerHost() override { return _server.url() + "/banner.html"; }

private:
    sandbox::LocalServer::Response Handle(const sandbox::LocalServer::Request& request);

    mutable std::mutex _lock;
    Router _router;
    int _requests = 0;
    sandbox::LocalServer _server;
};

/// Splits an input into `count` answers at zero bytes; the last takes the rest, and those missing are empty.
std::vector<std::string> Answers(std::string_view input, size_t count);

}  // namespace fuzz
