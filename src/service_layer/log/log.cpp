/*
 * Keeps one logger for the whole program and forwards the static calls to it. `Log::logger()`
 * builds it on first use, together with the initializer of its outputs, so the logging calls need
 * no setup before them. After `Close` the next use builds both anew.
 */
#include "service_layer/log/log.h"

#include <memory>

#include "service_layer/log/logger_output_initializer.h"

namespace Tessel {
namespace {

using FilteredLogger::Logger;

std::unique_ptr<Logger> theLogger;
// Declared after the logger, which it was given by reference, so it is destroyed first at exit;
// `Close` keeps the same order.
std::unique_ptr<FilteredLogger::LoggerOutputInitializer> outputInitializer;

}  // namespace

void FilteredLogger::MessageWriter::operator()(const Message& message, uint32_t priority, LogContext context) const {
    Log::logger().Log(message, priority, severity, context);
}

Logger& Log::logger() {
    if (!theLogger) {
        // Loading the outputs logs in its turn, and by then finds the logger with its built-in output.
        theLogger = std::make_unique<Logger>();
        outputInitializer = std::make_unique<FilteredLogger::LoggerOutputInitializer>(*theLogger);
    }
    return *theLogger;
}

void Log::Close() {
    outputInitializer.reset();
    theLogger.reset();
}

bool Log::IsCreated() {
    // Creates the logger if need be. The result is false while the outputs are still loading, as
    // the pointer is set after that.
    logger();
    return outputInitializer != nullptr;
}

bool Log::CanDisplayLog(Severity severity, std::source_location caller) {
    return CanDisplayLog(Logger::DEFAULT_PRIORITY, severity, caller);
}

bool Log::CanDisplayLog(uint32_t priority, Severity severity, std::source_location caller) {
    return logger().CanDisplayLog(nullptr, priority, severity, caller);
}

bool Log::CanDisplayLog(const OutputConfig& config, Severity severity, std::source_location caller) {
    return CanDisplayLog(config, Logger::DEFAULT_PRIORITY, severity, caller);
}

bool Log::CanDisplayLog(const OutputConfig& config, uint32_t priority, Severity severity, std::source_location caller) {
    // A null config allows the message without asking the logger.
    return !config || logger().CanDisplayLog(config.get(), priority, severity, caller);
}

void Log::AddConfig(const OutputConfig& config) { logger().AddConfig(config); }

void Log::RemoveConfig(const OutputConfig& config) { logger().RemoveConfig(config); }

bool Log::AutogenerateCategories() { return logger().AutogenerateCategories(); }

void Log::SetAutogenerateCategories(bool value) { logger().SetAutogenerateCategories(value); }

}  // namespace Tessel
