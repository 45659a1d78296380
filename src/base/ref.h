#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "base/object.h"

namespace base {

namespace detail {
[[noreturn]] void ThrowAbsent(const std::type_info& pointerType, bool wasDestroyed);
}

/// A weak handle: false when empty and once its target is destroyed. Using such a handle throws `AbsentError`.
/// `T` is an `Object`, or an interface that an `Object` implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Object>) {
            _identity = static_cast<const Object*>(target)->identity();
        } else {
            _identity = dynamic_cast<const Object&>(*target).identity();
        }
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.get()), _identity(other.identity()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& owner) : Ref(owner.get()) {}

    explicit operator bool() const { return _identity.isAlive(); }

    /// The target, or null. Do not keep it past the current frame.
    T* get() const { return _identity.isAlive() ? _target : nullptr; }

    T* operator->() const {
        if (!_identity.isAlive()) detail::ThrowAbsent(typeid(T*), _identity.isSet());
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target seen as `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    /// Stays the same after the target is gone, so it can serve as a key.
    Identity identity() const { return _identity; }

    /// Equal when both name the same live object, or both are absent.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _identity == other.identity() || (!*this && !other);
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _target = nullptr;
    Identity _identity;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Shared ownership of an asset or a record. Unlike a bare `shared_ptr`, using an empty one throws `AbsentError`.
template <class T>
class Shared : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Shared(std::shared_ptr<T> owner) : std::shared_ptr<T>(std::move(owner)) {}

    T* operator->() const {
        if (!this->get()) detail::ThrowAbsent(typeid(T*), false);
        return this->get();
    }
    T& operator*() const { return *operator->(); }

    /// The same target seen as `U`; empty when it is not one.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(*this);
    }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace base

template <>
struct std::hash<base::Identity> {
    size_t operator()(base::Identity id) const noexcept { return size_t{id.generation} << 32U | id.slot; }
};
