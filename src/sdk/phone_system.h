#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/math/vector.h"
#include "sdk/slot.h"

namespace sdk {

/// What only a phone's operating system can tell or do.
class IPhoneSystem {
public:
    virtual ~IPhoneSystem() = default;

    /// Whether an app with this package name is installed and can be launched.
    virtual bool HasApp(std::string_view packageName) const = 0;
    /// Three letters of ISO 3166-1.
    virtual std::string IsoCountry() const = 0;
    /// Empty when there is none.
    virtual std::string SystemProperty(const std::string& key) const = 0;
    virtual base::Vec2 DotsPerInch() const = 0;

    virtual void OpenWifiSettings() = 0;
    /// Treats `exception` as if nothing on the main thread had caught it.
    virtual void HandleUncaughtException(const std::exception& exception) = 0;
};

}  // namespace sdk
