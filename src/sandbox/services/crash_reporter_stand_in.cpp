/*
 * Writes crash reporter calls to the journal. No call here fails or answers back.
 */
#include "sandbox/services/crash_reporter_stand_in.h"

namespace sandbox {

CrashReporterStandIn::CrashReporterStandIn(const SandboxSettings& /*settings*/) : StandIn("crashReporter") {
    sdk::Provide<ICrashReporter>(this);
}

void CrashReporterStandIn::SetCustomKey(std::string_view key, const KeyValue& value) {
    // Visiting the variant records the value with the type it holds, so a number is not turned
    // into text.
    std::visit([&](const auto& plain) { Record("setCustomKey", {{"key", key}, {"value", plain}}); }, value);
}

void CrashReporterStandIn::LogMessage(std::string_view message) { Record("logMessage", {{"message", message}}); }

void CrashReporterStandIn::SetUserId(std::string_view userId) { Record("setUserId", {{"userId", userId}}); }

void CrashReporterStandIn::LogException(const std::exception& exception) {
    // For a reference to a polymorphic class typeid gives the dynamic type, so a
    // std::runtime_error is journaled under its own name and not as std::exception.
    Record("logException", {{"type", base::SourceName(typeid(exception))}, {"message", exception.what()}});
}

void CrashReporterStandIn::SetCollectionEnabled(bool enabled) {
    Record("setCollectionEnabled", {{"enabled", enabled}});
}

}  // namespace sandbox
