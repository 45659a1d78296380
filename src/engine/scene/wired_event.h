#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/reflection/type_info.h"

namespace engine {

/// A call of a described method that data has set up: "Path/To/Object.Method" or "Object.Method(argument)".
struct WiredCall {
    static void Describe(base::TypeBuilder<WiredCall>& type);

    /// Finds `method` on the components of `object`, then on the object itself. Throws when none has it, or when
    /// `argument` does not suit it.
    static WiredCall Bind(class SceneObject& object, std::string method, std::optional<std::string> argument);

    /// Does nothing once the target is gone. A method that was given no argument of its own gets `raisedWith`.
    void Invoke(const std::type_info& raisedType = typeid(void), void* raisedWith = nullptr) const;

    base::Ref<base::Object> target;
    std::string method;
    std::optional<std::string> argument;
};

/// The part of `WiredEvent` that data sees: a list of calls.
struct WiredCalls {
    static void Describe(base::TypeBuilder<WiredCalls>& type);

    /// An exception ends only the call that raised it.
    void InvokeAll(const std::type_info& raisedType = typeid(void), void* raisedWith = nullptr) const;

    std::vector<WiredCall> calls;
};

/// An event with at most one argument that data can wire as well. The wired calls run first, and `Clear` keeps them.
template <class... Args>
    requires(sizeof...(Args) <= 1)
class WiredEvent : public base::Event<Args...>, public WiredCalls {
public:
    void Raise(Args... args) const {
        const base::Event<Args...> listeners = *this;
        InvokeAll(typeid(Args)..., const_cast<std::remove_cvref_t<Args>*>(&args)...);
        listeners.Raise(args...);
    }
};

}  // namespace engine
