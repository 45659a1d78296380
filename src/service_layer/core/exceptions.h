#pragma once

#include <exception>
#include <utility>

#include "base/event.h"

namespace Tessel {

class PropertyTree;

class ArgumentError : public base::Error {
public:
    using Error::Error;
};

class NotSupportedError : public base::Error {
public:
    using Error::Error;
};

/// The framework's error policy: "diagnostics/throwExceptions" decides whether an error is thrown or only logged.
class Exceptions {
public:
    /// Follows the setting in `diagnostics` from now on. Errors are thrown when it, or the tree, is missing.
    static void Initialize(const base::Shared<PropertyTree>& diagnostics);
    /// Stops following the setting; the policy stays.
    static void Deinitialize();

    /// Returns when the policy is to log, as it is before `Initialize`.
    template <std::derived_from<std::exception> E>
    static void Throw(E error) {
        if (_throwExceptions) throw std::move(error);
        Report(error);
    }

    /// Raised for each error that is logged instead of thrown.
    static inline base::Event<const std::exception&> WouldThrow;

private:
    friend class ServiceLayer;

    static void Close();
    static void Report(const std::exception& error);
    static void ApplySetting(const std::string& value);

    static inline bool _throwExceptions = false;
};

}  // namespace Tessel
