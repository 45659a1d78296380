#pragma once

#include <string_view>

#include "service_layer/log/log.h"

namespace Tessel::FilteredLogger {

/// Where messages go. An output is made by the name of its type, so it has to be registered.
class ILoggerOutput : public base::Object {
public:
    static void Describe(base::TypeBuilder<ILoggerOutput>& type);

    virtual void Log(std::string_view message, uint32_t priority, Severity severity, LogContext context) = 0;
};

namespace Output {

/// The engine's console.
class EngineLogOutput : public ILoggerOutput {
public:
    void Log(std::string_view message, uint32_t priority, Severity severity, LogContext context) override;
};

/// The process's standard output.
class ConsoleOutput : public ILoggerOutput {
public:
    void Log(std::string_view message, uint32_t priority, Severity severity, LogContext context) override;
};

}  // namespace Output
}  // namespace Tessel::FilteredLogger
