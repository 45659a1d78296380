/*
 * Listens on the loopback address from a thread of its own and turns each HTTP request into one
 * call of the handler. The constructor binds first, so that the address is known, then starts the
 * thread and waits until it listens. Serve runs on the library's workers and translates between
 * its types and the handler's.
 */
#include "sandbox/local_server.h"

#include <thread>

#include <httplib.h>

#include "base/thread.h"

namespace sandbox {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

void Serve(const LocalServer::Handler& handler, const httplib::Request& request, httplib::Response& response) {
    const size_t mark = request.target.find('?');
    const LocalServer::Response answer =
        handler({.method = request.method,
                 .path = request.path,
                 .query = mark == std::string::npos ? "" : request.target.substr(mark + 1),
                 .headers = {request.headers.begin(), request.headers.end()},
                 .body = request.body});
    response.status = answer.status;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
    if (answer.hangsUp) {
        // Announces one byte and then declines to send it, so the client sees the connection break
        // and not an empty answer.
        response.set_content_provider(1, answer.contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else {
        response.set_content(answer.body, answer.contentType);
    }
}

}  // namespace

struct LocalServer::State {
    httplib::Server server;
    base::Thread thread;
};

LocalServer::LocalServer(Handler handler, size_t workers, int preferredPort) : _state(std::make_unique<State>()) {
    httplib::Server& server = _state->server;
    const httplib::Server::Handler serve = std::bind_front(Serve, std::move(handler));
    // Each route stores its own copy of the handler, so state shared between requests must be held
    // by reference or pointer.
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
    // One worker keeps handlers free of locks, so no idle connection may hold on to it.
    server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);

    const bool kept = preferredPort > 0 && server.bind_to_port(LOOPBACK, preferredPort);
    const int port = kept ? preferredPort : server.bind_to_any_port(LOOPBACK);
    if (port < 0) throw base::Error("There is no free port for a local server");
    _port = port;
    _url = fmt::format("http://{}:{}", LOOPBACK, port);
    _state->thread = base::Thread("local server", [&server] { server.listen_after_bind(); });
    // Until it runs, it would not hear a request to stop.
    while (!server.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    // Makes the listening call return; without it Join would wait forever. Answers in progress are
    // still waited for, so a handler must not block for good.
    _state->server.stop();
    _state->thread.Join();
}

}  // namespace sandbox
