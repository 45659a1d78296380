#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/http.h"

namespace test {

/// How the server misbehaves instead of finishing a reply.
enum class Fault {
    None,
    Stall,         ///< Sends nothing and keeps the connection open.
    StallHalfway,  ///< Sends half of the body and keeps the connection open.
    CutOff,        ///< Sends half of the body and hangs up.
};

struct Reply {
    int status = 200;
    std::string body;
    device::HttpHeaders headers;
    Fault fault = Fault::None;

    static Reply Redirect(std::string url) { return {.status = 302, .headers = {{"Location", std::move(url)}}}; }
};

struct ReceivedRequest {
    std::string method;
    std::string target;  ///< The path with its query, as it was sent.
    device::HttpHeaders headers;
    std::string body;
};

/// A real HTTP server on a free loopback port, with scripted replies. A path without one gets 404.
class TestServer {
public:
    TestServer();
    ~TestServer();

    /// The address of `path`, which begins with a slash.
    std::string Url(std::string_view path = "") const;
    /// Sets the reply to every later request for `path`, whatever its method and query.
    void On(const std::string& path, Reply reply);
    /// The requests for `path` so far, oldest first.
    std::vector<ReceivedRequest> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace test
