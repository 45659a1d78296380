#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace base {

/// Marks something that must end before the process's statics are torn down: a thread, or a whole game whose
/// threads use them. One that still lives when `main` returns or `exit` is called is written to the standard error,
/// and in a sanitizer build it ends the process as a failure, before any static is torn down under it.
class ExitGuard {
public:
    /// Marks nothing.
    ExitGuard() = default;
    /// `what` names it in the message, as in "the game" or "the thread \"http\"".
    explicit ExitGuard(std::string what);
    ExitGuard(ExitGuard&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    ExitGuard& operator=(ExitGuard&& other) noexcept;
    ~ExitGuard() { Release(); }

    /// What still lives, one name a line; empty when the process may end.
    static std::string Remaining();

private:
    void Release() noexcept;

    uint64_t _id = 0;  ///< 0 once moved from.
};

/// A thread of our own, named. It is joined at the latest when the object goes, and it must have gone, or been joined,
/// before the process ends (see `ExitGuard`). Whatever tells the work to stop is the owner's: join waits for it.
class Thread {
public:
    Thread() = default;
    Thread(std::string_view name, std::function<void()> work);
    Thread(Thread&&) noexcept = default;
    /// Joins the thread that this one held.
    Thread& operator=(Thread&& other) noexcept;
    ~Thread() { Join(); }

    /// Waits until the work has returned. Does nothing on a thread that was joined or never started.
    void Join();
    bool isRunning() const { return _thread.joinable(); }

private:
    ExitGuard _guard;  ///< First, so that no thread runs unguarded.
    std::thread _thread;
};

}  // namespace base
