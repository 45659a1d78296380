/*
 * Loads the log's configuration node and passes its update event on to whoever listens.
 */
#include "service_layer/log/logger_configurator_output_loader.h"

#include "service_layer/config/config.h"
#include "service_layer/config/config_tools.h"

namespace Tessel::FilteredLoggerConfigurator {

bool LoggerConfiguratorOutputLoader::AutogenerateCategories() const {
    return _node && _node->CurrentBuildFilterSettings().autogenerateCategories;
}

base::Shared<FilteredLogger::ILoggerOutputConfig> LoggerConfiguratorOutputLoader::Load() {
    // Otherwise a replaced node would still report changes through this loader.
    if (_node) _node->UpdatedExternally.RemoveAll(this);
    _node = ConfigTools::LoadConfig()->GetConfigNode<LoggerConfiguratorConfigNode>();
    _current = _node;
    // The same node counts as new and old, so the listener removes it and adds it back, which
    // rebuilds its sorted rules.
    _node->UpdatedExternally.Add(this, [this] { LoggerOutputConfigChangedFrom.Raise(_node, _node); });
    return _node;
}

}  // namespace Tessel::FilteredLoggerConfigurator
