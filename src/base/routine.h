#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/ref.h"

namespace base {

/// The points of a frame at which a waiting routine is looked at.
enum class RoutinePhase { Update, PhysicsStep, EndOfFrame };

class Wait;

namespace detail {

/// Where a routine stands: the innermost coroutine, and what that one waits for.
struct RoutineCursor {
    std::coroutine_handle<> innermost;
    Wait* wait = nullptr;
};

struct PromiseBase {
    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            return self.promise().caller;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineCursor* cursor = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct ResultPromise : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct ResultPromise<void> : PromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

}  // namespace detail

/// Base of everything that a routine can `co_await` besides another task. The runner polls it in its phase.
class Wait {
public:
    explicit Wait(RoutinePhase phase = RoutinePhase::Update) : _phase(phase) {}
    virtual ~Wait() = default;

    virtual bool IsOver() = 0;
    RoutinePhase phase() const { return _phase; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) {
        *self.promise().cursor = {self, this};
    }
    void await_resume() const {}

private:
    RoutinePhase _phase;
};

/// A coroutine that gives a `T`. It does nothing until it is started or awaited, and an exception goes to its awaiter.
/// Take parameters by value, and never write one as a capturing lambda: the captures die before the coroutine does.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _handle.promise().cursor = caller.promise().cursor;
        _handle.promise().caller = caller;
        return _handle;
    }
    T await_resume() {
        if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
        return _handle.promise().TakeResult();
    }

private:
    friend class RoutineRunner;
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

using Routine = Task<void>;

class RunningRoutine;

/// Names a started routine. It may be empty and may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    /// Ends the routine where it waits. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class RoutineRunner;
    std::weak_ptr<RunningRoutine> _routine;
};

/// Keeps started routines and resumes them, in the order in which they were started.
class RoutineRunner {
public:
    /// Runs `routine` up to its first wait. It ends with `owner`; without one, with the runner.
    RoutineHandle Start(const Object* owner, Routine routine);
    /// Resumes every routine whose wait belongs to `phase` and is over.
    void Resume(RoutinePhase phase);
    void StopAll(const Object* owner);
    /// Frees the routines that have ended or lost their owner. Not to be called from inside one.
    void Sweep();

private:
    static void Advance(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace base
