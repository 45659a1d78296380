#pragma once

#include <optional>

#include "service_layer/log/logger_output.h"
#include "service_layer/log/logger_output_config.h"

namespace Tessel::FilteredLogger {

/// The outputs behind `Tessel::Log`, and the filters in front of each.
class Logger {
public:
    static constexpr uint32_t DEFAULT_PRIORITY = 0;

    /// Begins with the built-in output alone.
    Logger();

    void Log(const Message& message, uint32_t priority, Severity severity, LogContext context) const;
    /// The decision of the output made from `config`, or without one, of the default output.
    bool CanDisplayLog(const ILoggerOutputConfig* config, uint32_t priority, Severity severity,
                       std::source_location caller) const;

    void AddConfig(const base::Shared<ILoggerOutputConfig>& config);
    void RemoveConfig(const base::Shared<ILoggerOutputConfig>& config);

    /// Whether messages get categories from their call site. Without them no rule applies.
    bool AutogenerateCategories() const { return _autogenerateCategories; }
    void SetAutogenerateCategories(bool value) { _autogenerateCategories = value; }

    /// For method M of class C in namespace A::B: A, A.B, A.B.C and A.B.C.M. Without a namespace, only C.
    static std::vector<std::string> GenerateCategories(std::string_view functionSignature);

private:
    struct OutputConfiguration {
        base::Shared<ILoggerOutputConfig> config;
        const base::TypeInfo* outputType = nullptr;
        base::Shared<ILoggerOutput> output;
        std::vector<CategoryConfig> sortedCategories;  ///< The most specific first.
    };
    using SharedConfiguration = base::Shared<const OutputConfiguration>;

    /// A call site, whose categories are worked out when the first rule needs them.
    struct Caller {
        std::source_location location;
        std::optional<std::vector<std::string>> categories;
    };

    SharedConfiguration Process(const base::Shared<ILoggerOutputConfig>& config) const;
    SharedConfiguration Find(const ILoggerOutputConfig* config) const;
    SharedConfiguration DefaultOutputConfiguration() const;
    bool Accepts(const OutputConfiguration& configuration, uint32_t priority, Severity severity, Caller& caller) const;

    std::vector<SharedConfiguration> _outputConfigurations;
    SharedConfiguration _builtInOutputConfiguration;
    bool _autogenerateCategories = true;
};

}  // namespace Tessel::FilteredLogger
