#pragma once

#include "service_layer/log/logger_configurator_config_node.h"

namespace Tessel::FilteredLoggerConfigurator {

/// Hands the log its section of the configuration, and again whenever a patch has changed it.
class LoggerConfiguratorOutputLoader : public FilteredLogger::ILoggerOutputConfigLoader {
public:
    /// The node of the latest load, while its loader lives.
    static base::Shared<LoggerConfiguratorConfigNode> LoggerOutputConfig() { return _current.lock(); }

    bool AutogenerateCategories() const override;
    base::Shared<FilteredLogger::ILoggerOutputConfig> Load() override;

private:
    base::Shared<LoggerConfiguratorConfigNode> _node;
    static inline std::weak_ptr<LoggerConfiguratorConfigNode> _current;
};

}  // namespace Tessel::FilteredLoggerConfigurator
