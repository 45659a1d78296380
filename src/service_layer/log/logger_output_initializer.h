#pragma once

#include "service_layer/log/logger.h"

namespace Tessel::FilteredLogger {

/// Gives a logger the outputs of every registered loader, and follows their changes.
class LoggerOutputInitializer : public base::Object {
public:
    explicit LoggerOutputInitializer(Logger& logger);

private:
    void AddLoader(const base::Shared<ILoggerOutputConfigLoader>& loader);
    void OnConfigChanged(base::Shared<ILoggerOutputConfig> newConfig, base::Shared<ILoggerOutputConfig> oldConfig);
    void UpdateAutogenerateCategories();

    Logger& _logger;
    std::vector<base::Shared<ILoggerOutputConfigLoader>> _loaders;
};

}  // namespace Tessel::FilteredLogger
