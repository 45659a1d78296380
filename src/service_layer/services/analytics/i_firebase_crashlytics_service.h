/*
 * Declares the crash-reporting calls open to other services. Custom values use the SDK's own
 * KeyValue type, so an implementation can pass them on without converting them.
 */
#pragma once

#include "sdk/crash_reporter.h"
#include "service_layer/core/core_service.h"

namespace Tessel {

class IFirebaseCrashlyticsService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IFirebaseCrashlyticsService>& type);

    virtual void SetCustomKey(std::string_view key, const sdk::ICrashReporter::KeyValue& value) = 0;
    virtual void LogMessage(std::string_view message) = 0;
    virtual void SetUserId(std::string_view identifier) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    // Where the implementation follows the player's consent, the next change overrides this value.
    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
};

}  // namespace Tessel
