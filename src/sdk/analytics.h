#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "sdk/event_parameters.h"
#include "sdk/slot.h"

namespace sdk {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Answers later, on any thread.
    virtual void GetAppInstanceId(base::Action<std::string> received) = 0;
    /// Takes no unsigned values.
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
    /// Switches the collection of data on or off.
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetSessionTimeoutDuration(int64_t seconds) = 0;
};

}  // namespace sdk
