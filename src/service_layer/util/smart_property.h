#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "base/event.h"
#include "base/text/format.h"

namespace Tessel {

/// An observable value of any type.
class ISmartProperty {
public:
    virtual ~ISmartProperty() = default;

    virtual std::any ContentObject() const = 0;
    /// Throws `std::bad_any_cast` for a value of another type.
    virtual void SetUntypedValue(const std::any& value) = 0;
    virtual std::string ToString() const = 0;

    base::Event<ISmartProperty&> SmartPropertyValueChanged;
};

template <class T>
class IReadonlySmartProperty {
public:
    virtual ~IReadonlySmartProperty() = default;

    virtual const T& Value() const = 0;

    base::Event<const T&> ValueChanged;
};

/// A value that raises its events when it really changes.
template <class T>
class SmartProperty : public ISmartProperty, public IReadonlySmartProperty<T> {
public:
    SmartProperty() = default;
    SmartProperty(T value) : _storedValue(std::move(value)) {}

    const T& Value() const override { return _storedValue; }
    operator const T&() const { return _storedValue; }

    void SetValue(T value) {
        if (value != _storedValue) SendUpdateEvent(std::exchange(_storedValue, std::move(value)));
    }

    /// Stores the value without any event; true when it differed.
    bool Update(T value) { return std::exchange(_storedValue, std::move(value)) != _storedValue; }

    /// Notifies as if the value had just changed from `oldValue`.
    void SendUpdateEvent(const T& oldValue) {
        ValueChange();
        this->ValueChanged.Raise(_storedValue);
        ValueChangedFrom.Raise(_storedValue, oldValue);
        SmartPropertyValueChanged.Raise(*this);
    }

    std::any ContentObject() const override { return _storedValue; }
    void SetUntypedValue(const std::any& value) override { SetValue(std::any_cast<T>(value)); }

    std::string ToString() const override {
        if constexpr (requires { _storedValue.has_value(); }) {
            return _storedValue ? base::Format("{0}", *_storedValue) : "null";
        } else {
            return base::Format("{0}", _storedValue);
        }
    }

    /// Raised with the new value and the previous one.
    base::Event<const T&, const T&> ValueChangedFrom;

protected:
    /// Runs after a change, before the events.
    virtual void ValueChange() {}

private:
    T _storedValue{};
};

}  // namespace Tessel
