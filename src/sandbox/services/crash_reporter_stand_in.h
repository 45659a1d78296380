/*
 * Declares the crash reporter that only keeps a journal.
 */
#pragma once

#include "sandbox/sandbox_settings.h"
#include "sdk/crash_reporter.h"

namespace sandbox {

class CrashReporterStandIn : public StandIn, public sdk::ICrashReporter {
public:
    explicit CrashReporterStandIn(const SandboxSettings& settings);

    void SetCustomKey(std::string_view key, const KeyValue& value) override;
    void LogMessage(std::string_view message) override;
    void SetUserId(std::string_view userId) override;
    void LogException(const std::exception& exception) override;
    void SetCollectionEnabled(bool enabled) override;
};

}  // namespace sandbox
