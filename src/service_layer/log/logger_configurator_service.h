#pragma once

#include "service_layer/core/core_service.h"
#include "service_layer/log/logger_configurator_config_node.h"

namespace Tessel {

class ILoggerConfiguratorService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<ILoggerConfiguratorService>& type);

    virtual base::Shared<FilteredLoggerConfigurator::LoggerConfiguratorConfigNode> LoggerOutputConfig() const = 0;
};

namespace FilteredLoggerConfigurator {

/// The log sets itself up on first use; this only gives its settings a place among the services.
class LoggerConfiguratorService : public AsyncCoreService, public ILoggerConfiguratorService {
public:
    static void Describe(base::TypeBuilder<LoggerConfiguratorService>& type);

    base::Shared<LoggerConfiguratorConfigNode> LoggerOutputConfig() const override;

private:
    void OnInitialize(base::Action<bool> callback) override { callback(true); }
    void OnDeinitialize(base::Action<> callback) override { callback(); }
};

}  // namespace FilteredLoggerConfigurator
}  // namespace Tessel
