#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/http.h"

namespace sandbox {

/// Real HTTP on a free loopback port, inside the game's process.
class LocalServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string query;  ///< What follows the "?", as it was sent.
        device::HttpHeaders headers;
        std::string body;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        device::HttpHeaders headers;
        bool hangsUp = false;  ///< Drops the connection in place of a whole answer.
    };

    /// Runs on the server's thread, one request at a time. An exception gives status 500.
    using Handler = std::function<Response(const Request&)>;

    /// Throws when there is no free port. With more than one worker, `handler` runs on several threads at once.
    /// `preferredPort`, when free, keeps the server's address that of an earlier launch.
    explicit LocalServer(Handler handler, size_t workers = 1, int preferredPort = 0);
    ~LocalServer();

    /// Without a slash at the end.
    const std::string& url() const { return _url; }
    int port() const { return _port; }

private:
    struct State;
    std::unique_ptr<State> _state;
    std::string _url;
    int _port = 0;
};

}  // namespace sandbox
