/*
 * Answers HTTP requests on a thread of its own from replies that the test sets by path, and
 * records what arrived. The test's thread and the server's handlers share the maps and the end
 * flag in `State` under one mutex. A reply with a fault may hold its handler until the destructor
 * raises that flag.
 */
#include "support/test_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace test {

struct TestServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests[request.path].push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        // Unlocked before any stall, since `WaitForTheEnd` takes the same mutex, and the test and
        // other requests need it meanwhile.
        lock.unlock();

        if (reply.fault == Fault::Stall) WaitForTheEnd();
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.fault == Fault::None) {
            response.body = reply.body;
            return;
        }
        // Captures the reply by value, because the server calls this after `Handle` has returned.
        const auto sendHalf = [this, reply](size_t, size_t, httplib::DataSink& sink) {
            sink.write(reply.body.data(), reply.body.size() / 2);
            if (reply.fault == Fault::StallHalfway) WaitForTheEnd();
            return false;
        };
        // The full size is announced but half is sent: of 10 bytes the client gets 5 and waits for
        // the rest, or sees the connection close when `sendHalf` returns false.
        if (!reply.body.empty()) response.set_content_provider(reply.body.size(), "text/plain", sendHalf);
    }

    void WaitForTheEnd() {
        std::unique_lock lock(mutex);
        ended.wait(lock, [this] { return isEnding; });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ended;
    bool isEnding = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<ReceivedRequest>> requests;
};

TestServer::TestServer() : _state(std::make_unique<State>()) {
    const httplib::Server::Handler handle = std::bind_front(&State::Handle, _state.get());
    httplib::Server& server = _state->server;
    server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Patch(".*", handle).Delete(".*", handle);
    // An idle connection would hold up the server's end.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);

    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw base::Error("The test server found no free port");
    // The port is already bound here, so `Url` has its number; the constructor still waits until
    // the server runs, so that a test can ask at once.
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    {
        const std::scoped_lock lock(_state->mutex);
        _state->isEnding = true;
    }
    // Stalled handlers must wake before the join, as the server's thread waits for its handlers to
    // finish.
    _state->ended.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string TestServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _state->port, path);
}

void TestServer::On(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_state->mutex);
    _state->replies[path] = std::move(reply);
}

std::vector<ReceivedRequest> TestServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(_state->mutex);
    // A path never asked for gives an empty list.
    return _state->requests[path];
}

}  // namespace test
