#include "base/thread.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include <pthread.h>

namespace base {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool IS_SANITIZED = true;
#else
constexpr bool IS_SANITIZED = false;
#endif
#else
constexpr bool IS_SANITIZED = false;
#endif

/// The most that Linux keeps of a thread's name, without its terminating zero.
constexpr size_t THREAD_NAME_LENGTH = 15;

struct Census {
    std::mutex mutex;
    std::map<uint64_t, std::string> living;  ///< In the order in which they began.
    uint64_t lastId = 0;
    bool isWatching = false;
};

/// Never torn down, so that a guard that goes after the statics still finds it.
Census& census() {
    static Census& census = *new Census;
    return census;
}

void CheckAtExit() {
    const std::string remaining = ExitGuard::Remaining();
    if (remaining.empty()) return;
    std::fprintf(stderr,
                 "Still running as the process ends, while the statics that it uses are torn down:\n%s"
                 "Stop each before main returns (a game: destroy its app::Application).\n",
                 remaining.c_str());
    std::fflush(stderr);
    if constexpr (IS_SANITIZED) std::abort();
}

}  // namespace

ExitGuard::ExitGuard(std::string what) {
    Census& all = census();
    const std::scoped_lock lock(all.mutex);
    // Registered at the first guard, which is after the statics made before main, so it runs before they go.
    if (!std::exchange(all.isWatching, true)) std::atexit(CheckAtExit);
    _id = ++all.lastId;
    all.living.emplace(_id, std::move(what));
}

ExitGuard& ExitGuard::operator=(ExitGuard&& other) noexcept {
    if (this != &other) {
        Release();
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void ExitGuard::Release() noexcept {
    if (_id == 0) return;
    Census& all = census();
    const std::scoped_lock lock(all.mutex);
    all.living.erase(std::exchange(_id, 0));
}

std::string ExitGuard::Remaining() {
    Census& all = census();
    const std::scoped_lock lock(all.mutex);
    std::string names;
    for (const auto& [id, what] : all.living) names += "  " + what + "\n";
    return names;
}

Thread::Thread(std::string_view name, std::function<void()> work)
    : _guard("the thread \"" + std::string(name) + "\""),
      _thread([name = std::string(name).substr(0, THREAD_NAME_LENGTH), work = std::move(work)] {
          pthread_setname_np(pthread_self(), name.c_str());
          work();
      }) {}

Thread& Thread::operator=(Thread&& other) noexcept {
    if (this != &other) {
        Join();
        _thread = std::move(other._thread);
        _guard = std::move(other._guard);
    }
    return *this;
}

void Thread::Join() {
    if (!_thread.joinable()) return;
    _thread.join();
    _guard = ExitGuard();
}

}  // namespace base
