/*
 * Serves impression posts and the reachability probe from one local server, answering each as the
 * settings choose. Asking for either address copies both chosen states into atomics and starts the
 * server if there is none; requests, handled on the server's thread, read only those copies. A
 * changed setting therefore counts from the next time an address is asked for.
 */
#include "sandbox/ads/ad_servers_stand_in.h"

#include "base/enum_names.h"

namespace sandbox {
namespace {

constexpr const char* REACHABILITY_PATH = "/reachability";

LocalServer::Response ResponseOf(ServerState state) {
    switch (state) {
        case ServerState::Up: return {.body = R"({"status":"ok"})"};
        case ServerState::Down: return {.hangsUp = true};
        case ServerState::Failing: return {.status = 500};
        case ServerState::Rejecting: return {.body = R"({"status":"error","message":"Told to reject"})"};
        case ServerState::Garbled: break;
    }
    // Garbled ends up here, as would a value outside the enum.
    return {.body = "<html>", .contentType = "text/html"};
}

}  // namespace

AdServersStandIn::AdServersStandIn(const SandboxSettings& settings) : StandIn("adServers"), _settings(settings) {
    sdk::Provide<IAdServers>(this);
}

std::string AdServersStandIn::ReachabilityPage() { return Address() + REACHABILITY_PATH; }

std::string AdServersStandIn::Address() {
    // Copied before the server can start, so its first request already meets the chosen states.
    _impressionServer = _settings.ads.impressionServer;
    _reachabilityPage = _settings.ads.reachabilityPage;
    if (!_server) _server.emplace(std::bind_front(&AdServersStandIn::Handle, this));
    return _server->url();
}

LocalServer::Response AdServersStandIn::Handle(const LocalServer::Request& request) const {
    if (request.path == REACHABILITY_PATH) {
        Record("probe");
        return ResponseOf(_reachabilityPage);
    }
    if (request.method != "POST" || !request.path.starts_with("/send-data/")) return {.status = 404};
    const base::Json impression = base::TryParseJson(request.body);
    // A body that is no JSON object gets 400 whatever the chosen state, and is not recorded.
    if (!impression.is_object()) return {.status = 400};

    // Read once, so the recorded state is the one answered with even if it changes meanwhile.
    const ServerState state = _impressionServer;
    Record("sendData", {{"path", request.path}, {"state", base::EnumName(state)}, {"impression", impression}});
    return ResponseOf(state);
}

}  // namespace sandbox
