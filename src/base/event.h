#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "base/error.h"
#include "base/ref.h"

namespace base {

/// A callback that may be empty.
template <class... Args>
using Action = std::function<void(Args...)>;

/// Wraps `callback` so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [identity = owner->identity(), callback = std::move(callback)](auto&&... args) mutable {
        if (identity.isAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

/// Empties a one-shot callback and then runs it, so that it may store its successor. An empty one does nothing.
template <class Signature, class... Args>
void RunOnce(std::function<Signature>& callback, Args&&... args) {
    if (auto taken = std::exchange(callback, nullptr)) taken(std::forward<Args>(args)...);
}

/// Names one handler of an event.
enum class Subscription : uint64_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes one handler; false when it is not there.
    bool Remove(Subscription subscription);
    /// Removes every handler of `owner`.
    void RemoveAll(const Object* owner);
    void Clear() { _handlers.reset(); }

protected:
    /// The bits of a pointer to a function or method, which is how a handler is found again without its token.
    using CallableKey = std::array<uintptr_t, 2>;

    struct Handler {
        Subscription subscription = Subscription::None;
        Ref<const Object> owner;
        CallableKey key{};
        std::shared_ptr<void> callback;

        bool isOrphaned() const { return owner.identity().isSet() && !owner; }
    };

    template <class Pointer>
    static CallableKey KeyOf(Pointer pointer) {
        CallableKey key{};
        static_assert(sizeof(pointer) <= sizeof(key));
        std::memcpy(key.data(), &pointer, sizeof(pointer));
        return key;
    }

    Subscription Append(const Object* owner, CallableKey key, std::shared_ptr<void> callback);
    bool RemoveLast(const Object* owner, CallableKey key);

    /// Copied on write, so that a raise in progress keeps the list that it began with.
    std::shared_ptr<std::vector<Handler>> _handlers;

private:
    std::vector<Handler>& Writable();
};

/// A multicast event. Handlers run in order of subscription, over the list as it was when the event was raised.
/// A handler goes with its owner, may take all of the arguments or none, and an exception ends only that handler.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::Remove;

    /// Subscribes a lambda, or a method of `owner`, for as long as `owner` lives.
    template <std::derived_from<Object> Owner, class Callback>
    Subscription Add(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return Append(owner, KeyOf(callback), Erase(std::bind_front(callback, owner)));
        } else {
            return Append(owner, {}, Erase(std::move(callback)));
        }
    }

    /// Subscribes a handler without an owner: it stays until it is removed.
    template <class Callback>
    Subscription Add(Callback callback) {
        CallableKey key{};
        if constexpr (std::is_pointer_v<Callback>) key = KeyOf(callback);
        return Append(nullptr, key, Erase(std::move(callback)));
    }

    /// Removes the latest subscription of `method` on `owner`.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    bool Remove(const Object* owner, Method method) {
        return RemoveLast(owner, KeyOf(method));
    }

    /// Removes the latest subscription of a plain function.
    template <class... Parameters>
    bool Remove(void (*function)(Parameters...)) {
        return RemoveLast(nullptr, KeyOf(function));
    }

    void Raise(Args... args) const {
        const auto snapshot = _handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.isOrphaned()) continue;
            try {
                (*static_cast<Action<Args...>*>(handler.callback.get()))(args...);
            } catch (...) {
                ReportException("an event handler", handler.owner.get());
            }
        }
    }

private:
    template <class Callback>
    static std::shared_ptr<void> Erase(Callback callback) {
        if constexpr (std::invocable<Callback&, Args...>) {
            return std::make_shared<Action<Args...>>(std::move(callback));
        } else {
            static_assert(std::invocable<Callback&>, "a handler takes all of the event's arguments or none");
            return std::make_shared<Action<Args...>>([callback = std::move(callback)](Args...) mutable { callback(); });
        }
    }
};

}  // namespace base
