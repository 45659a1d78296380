/*
 * Writes accepted messages to the engine's log or to standard output, after LevelOf has turned the
 * severity into a single level.
 */
#include "service_layer/log/logger_output.h"

#include <optional>

#include "base/log.h"
#include "base/reflection/type_builder.h"

namespace Tessel::FilteredLogger {
namespace {

/// Nothing for a mask.
std::optional<base::LogLevel> LevelOf(Severity severity) {
    // The whole value is compared, so Info | Warning, which is 3, matches no named case and gives
    // nothing; both outputs then drop the message.
    switch (severity) {
        case Severity::Info: return base::LogLevel::Info;
        case Severity::Warning: return base::LogLevel::Warning;
        case Severity::Error: return base::LogLevel::Error;
        default: return std::nullopt;
    }
}

}  // namespace

void ILoggerOutput::Describe(base::TypeBuilder<ILoggerOutput>& type) { type.Interface(); }

void Output::EngineLogOutput::Log(std::string_view message, uint32_t /*priority*/, Severity severity,
                                  LogContext context) {
    const auto level = LevelOf(severity);
    if (!level) return;
    // With a context whose debug name is "Door", the message "text" becomes "text (Door)".
    base::Log(*level, context ? fmt::format("{} ({})", message, context->DebugName()) : std::string(message));
}

void Output::ConsoleOutput::Log(std::string_view message, uint32_t /*priority*/, Severity severity,
                                LogContext /*context*/) {
    if (LevelOf(severity)) fmt::print("{}\n", message);
}

}  // namespace Tessel::FilteredLogger
