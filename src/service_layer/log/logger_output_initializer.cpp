/*
 * Creates a loader for each registered loader class, adds the config it loads to the logger, and
 * swaps that config when the loader reports a change.
 */
#include "service_layer/log/logger_output_initializer.h"

#include <algorithm>

#include "base/reflection/type_builder.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel::FilteredLogger {

using base::Shared;

LoggerOutputInitializer::LoggerOutputInitializer(Logger& logger) : _logger(logger) {
    for (const base::TypeInfo* type :
         ReflectionUtility::GetInheritingTypes(base::TypeOf<ILoggerOutputConfigLoader>())) {
        // A damaged configuration is just what the log is needed for.
        base::Guarded("setting up the log", nullptr,
                      [&] { AddLoader(ReflectionUtility::As<ILoggerOutputConfigLoader>(type->Create())); });
    }
    UpdateAutogenerateCategories();
}

void LoggerOutputInitializer::AddLoader(const Shared<ILoggerOutputConfigLoader>& loader) {
    _loaders.push_back(loader);
    // The loader is kept and listened to before Load runs, so if Load throws, a later change event
    // can still bring its config.
    loader->LoggerOutputConfigChangedFrom.Add(this, &LoggerOutputInitializer::OnConfigChanged);
    if (const Shared<ILoggerOutputConfig> config = loader->Load()) _logger.AddConfig(config);
}

void LoggerOutputInitializer::OnConfigChanged(Shared<ILoggerOutputConfig> newConfig,
                                              Shared<ILoggerOutputConfig> oldConfig) {
    // Removal comes first, because a loader may pass the same config as both. Adding it first
    // would be refused as already loaded, and the removal would then leave the logger without it.
    if (oldConfig) _logger.RemoveConfig(oldConfig);
    if (newConfig) _logger.AddConfig(newConfig);
    UpdateAutogenerateCategories();
}

void LoggerOutputInitializer::UpdateAutogenerateCategories() {
    const auto wantsThem = [](const auto& loader) { return loader->AutogenerateCategories(); };
    // One switch serves every output, so a single loader that wants categories turns them on for
    // all.
    _logger.SetAutogenerateCategories(_loaders.empty() || std::ranges::any_of(_loaders, wantsThem));
}

}  // namespace Tessel::FilteredLogger
