/*
 * Declares the crash-reporting service, found through its slot like the others.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "sdk/slot.h"

namespace sdk {

class ICrashReporter {
public:
    using KeyValue = std::variant<std::string, int32_t, float, bool>;

    virtual ~ICrashReporter() = default;

    // The value is text, a 32-bit integer, a `float` or a `bool`; convert a `double` first.
    virtual void SetCustomKey(std::string_view key, const KeyValue& value) = 0;
    virtual void LogMessage(std::string_view message) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

}  // namespace sdk
