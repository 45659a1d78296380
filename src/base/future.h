#pragma once

#include <memory>
#include <optional>

#include "base/event.h"
#include "base/routine.h"

namespace base {

/// A result that arrives later, on the main thread. Copies share it: the producer keeps one and calls `Complete`,
/// consumers `co_await` it or attach a callback with `Then`.
template <class T>
class Future {
public:
    bool isReady() const { return _state->result.has_value(); }

    const T& result() const {
        if (!isReady()) throw Error("The result has not arrived yet");
        return *_state->result;
    }

    /// Delivers the result. Only the first call counts.
    void Complete(T value) const {
        const auto state = _state;
        if (state->result) return;
        state->result.emplace(std::move(value));
        std::exchange(state->completed, {}).Raise(*state->result);
    }

    /// Runs `callback` with the result, at once when it is there already, unless `owner` (which may be null) is gone.
    void Then(const Object* owner, Action<const T&> callback) const {
        if (isReady()) {
            callback(result());
        } else {
            _state->completed.Add(owner, std::move(callback));
        }
    }

    auto operator co_await() const {
        struct Arrival : Wait {
            explicit Arrival(Future awaited) : future(std::move(awaited)) {}
            bool IsOver() override { return future.isReady(); }
            bool await_ready() const { return future.isReady(); }
            T await_resume() const { return future.result(); }
            Future future;
        };
        return Arrival(*this);
    }

private:
    struct State {
        std::optional<T> result;
        Event<const T&> completed;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace base
