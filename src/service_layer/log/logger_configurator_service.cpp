/*
 * Registers the service that exposes the log's settings, and answers from the node that the output
 * loader tracks in a static weak pointer, so the service holds no state of its own.
 */
#include "service_layer/log/logger_configurator_service.h"

#include "base/reflection/type_builder.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/logger_configurator_output_loader.h"

namespace Tessel {

void ILoggerConfiguratorService::Describe(base::TypeBuilder<ILoggerConfiguratorService>& type) {
    DescribeConfigurable(type, "loggerConfiguratorServiceType",
                         "Tessel.FilteredLoggerConfigurator.LoggerConfiguratorService")
        .Attribute(ESSENTIAL_SERVICE);
}

namespace FilteredLoggerConfigurator {

void LoggerConfiguratorService::Describe(base::TypeBuilder<LoggerConfiguratorService>& type) {
    type.Base<AsyncCoreService, ILoggerConfiguratorService>().Attribute(Requires<>());
}

base::Shared<LoggerConfiguratorConfigNode> LoggerConfiguratorService::LoggerOutputConfig() const {
    // Null before the first load and once the node is gone, so callers have to check.
    return LoggerConfiguratorOutputLoader::LoggerOutputConfig();
}

}  // namespace FilteredLoggerConfigurator
}  // namespace Tessel
