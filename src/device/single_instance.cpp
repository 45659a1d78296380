/*
 * Lets one game per data folder run as the first, and passes links from later starts to it. A lock
 * on a file in the folder decides who is first; the winner listens on a socket beside it, on a
 * thread of its own. A later start connects through `HandOver`, sends its link and waits for a
 * receipt. Received links go to the main queue, so their handlers do not run on the listening
 * thread.
 */
#include "device/single_instance.h"

#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/log.h"
#include "base/main_queue.h"
#include "base/thread.h"
#include "device/descriptor.h"
#include "device/links.h"

namespace device {
namespace {

constexpr const char* LOCK_NAME = "instance.lock";
constexpr const char* SOCKET_NAME = "instance.socket";
/// Leads each message, so that an empty link is not taken for a closed connection, and is sent back as the receipt.
constexpr char MARK = '>';
constexpr size_t LONGEST_MESSAGE = 65536;
constexpr int PATIENCE_MILLISECONDS = 2000;
constexpr int CONNECT_ATTEMPTS = 40;
// 2000 / 40 gives a pause of 50 ms, so `HandOver` tries for about two seconds.
constexpr std::chrono::milliseconds CONNECT_PAUSE{PATIENCE_MILLISECONDS / CONNECT_ATTEMPTS};

// `SOCK_SEQPACKET` keeps the bounds of messages, so one `recv` gives one whole link without a
// length field.
Descriptor NewSocket() { return Descriptor(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0)); }

/// Runs `bind` or `connect`. A socket's path holds only 107 bytes, so it goes through the folder's descriptor.
bool Attach(decltype(&connect) operation, const Descriptor& socket, const Descriptor& folder) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // The path reads like `/proc/self/fd/7/instance.socket`, short however deep the folder lies.
    // Copying at most one byte less than the field holds keeps the closing zero.
    fmt::format("/proc/self/fd/{}/{}", folder.get(), SOCKET_NAME).copy(address.sun_path, sizeof(address.sun_path) - 1);
    return operation(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

bool Send(const Descriptor& socket, std::string_view text) {
    const std::string message = MARK + std::string(text);
    // `MSG_NOSIGNAL` turns a peer that has gone into an error instead of a `SIGPIPE`, which would
    // end the process.
    return send(socket.get(), message.data(), message.size(), MSG_NOSIGNAL) > 0;
}

std::optional<std::string> Receive(const Descriptor& socket) {
    pollfd arrival{.fd = socket.get(), .events = POLLIN};
    if (poll(&arrival, 1, PATIENCE_MILLISECONDS) <= 0) return std::nullopt;
    std::string message(LONGEST_MESSAGE, '\0');
    // `MSG_TRUNC` returns the message's full length even when it did not fit. One of 70000 bytes
    // is thus refused by the next line, not passed on cut to 65536.
    const ssize_t size = recv(socket.get(), message.data(), message.size(), MSG_TRUNC);
    if (size <= 0 || size > std::ssize(message) || message[0] != MARK) return std::nullopt;
    return message.substr(1, size - 1);
}

bool IsOwnUser(const Descriptor& socket) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

/// Returns when the listener is shut down.
void Serve(int listener) {
    while (const Descriptor caller{
        static_cast<int>(TEMP_FAILURE_RETRY(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)))}) {
        // Callers are served one after another, so a silent one holds up the rest for at most the
        // 2000 ms of `Receive`.
        const auto link = IsOwnUser(caller) ? Receive(caller) : std::nullopt;
        if (!link) continue;
        // An empty link raises nothing but still gets its receipt.
        if (!link->empty()) base::MainQueue::Post([link = *link] { Links::onReceived.Raise(link); });
        // Sends the mark alone, after the link is queued, so the receipt means that the link was
        // taken over.
        Send(caller, "");
    }
}

}  // namespace

struct SingleInstance::State {
    Descriptor folder;
    // The lock lasts as long as this descriptor is open, and the kernel drops it when the process
    // dies.
    Descriptor lock;
    Descriptor listener;
    base::Thread thread;
    bool isFirst = true;
};

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder) : _state(std::make_unique<State>()) {
    State& state = *_state;
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    state.folder = Descriptor(open(dataFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    state.lock = Descriptor(openat(state.folder.get(), LOCK_NAME, O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (flock(state.lock.get(), LOCK_EX | LOCK_NB) != 0) {
        // Only a lock held elsewhere makes this a later start. After other failures, such as a
        // folder that cannot be opened, the game counts as the first but does not listen.
        state.isFirst = errno != EWOULDBLOCK;
        return;
    }

    // A killed game leaves its socket behind; the lock says that nobody uses it.
    unlinkat(state.folder.get(), SOCKET_NAME, 0);
    state.listener = NewSocket();
    if (Attach(bind, state.listener, state.folder) && listen(state.listener.get(), SOMAXCONN) == 0) {
        state.thread = base::Thread("links", [listener = state.listener.get()] { Serve(listener); });
    } else {
        base::LogWarning("Cannot listen in {}: links will not reach the running game", dataFolder.string());
    }
}

SingleInstance::~SingleInstance() {
    // A later start, which has no thread, must leave the socket of the running game alone.
    if (!_state->thread.isRunning()) return;
    // Wakes the thread from `accept4`; without it `Join` would wait for the next caller.
    shutdown(_state->listener.get(), SHUT_RDWR);
    _state->thread.Join();
    // Done while the lock is still held, so it cannot remove the socket of a game that starts
    // next.
    unlinkat(_state->folder.get(), SOCKET_NAME, 0);
}

bool SingleInstance::isFirst() const { return _state->isFirst; }

bool SingleInstance::HandOver(std::string_view link) const {
    // The other game may hold the lock and not listen yet.
    for (int attempt = 0; attempt < CONNECT_ATTEMPTS; ++attempt) {
        const Descriptor socket = NewSocket();
        // Once connected there is no second try. The peer's user is checked before the link is
        // sent, and an empty receipt counts as success because the optional holds a value.
        if (Attach(connect, socket, _state->folder)) return IsOwnUser(socket) && Send(socket, link) && Receive(socket);
        std::this_thread::sleep_for(CONNECT_PAUSE);
    }
    return false;
}

}  // namespace device
