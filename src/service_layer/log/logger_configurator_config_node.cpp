/*
 * Describes the log's settings to reflection and turns them into what the logger asks of an output
 * config. The settings sit in LoggerSettings, which the current node and the legacy one both take
 * as a described base. Logger::Process reads the rules and the output type when the config is
 * added, so a later change to them takes effect once the config is removed and added again.
 */
#include "service_layer/log/logger_configurator_config_node.h"

#include "base/reflection/type_builder.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel::FilteredLoggerConfigurator {

void BuildFilterSettings::Describe(base::TypeBuilder<BuildFilterSettings>& type) {
    type.Field("outputType", &BuildFilterSettings::outputType)
        .Field("typeFilter", &BuildFilterSettings::typeFilter)
        .Field("autogenerateCategories", &BuildFilterSettings::autogenerateCategories);
}

void CategoryGroup::Describe(base::TypeBuilder<CategoryGroup>& type) {
    type.Field("disableNameChanges", &CategoryGroup::disableNameChanges)
        .Field("disableCategoriesChanges", &CategoryGroup::disableCategoriesChanges)
        .Field("name", &CategoryGroup::name)
        .Field("categories", &CategoryGroup::categories);
}

void LoggerSettings::Describe(base::TypeBuilder<LoggerSettings>& type) {
    type.Field("releaseBuildFilterSettings", &LoggerSettings::releaseBuildFilterSettings)
        .Field("devBuildFilterSettings", &LoggerSettings::devBuildFilterSettings)
        .Field("editorFilterSettings", &LoggerSettings::editorFilterSettings)
        .Field("predefinedCategories", &LoggerSettings::predefinedCategories)
        .Field("customCategories", &LoggerSettings::customCategories)
        .Field("groupedCategories", &LoggerSettings::groupedCategories);
}

void LoggerConfiguratorConfigNode::Describe(base::TypeBuilder<LoggerConfiguratorConfigNode>& type) {
    type.Base<JsonConfigNode, LoggerSettings>().Attribute(AssemblyAttribute{"LoggerConfigurator"});
}

std::vector<CategoryConfig> LoggerConfiguratorConfigNode::Categories() const {
    // The order sets precedence: if the same category stands in two lists, the logger keeps the
    // first, so a predefined rule beats a custom one and a custom one beats a group's.
    std::vector<CategoryConfig> all = predefinedCategories.categories;
    all.insert(all.end(), customCategories.begin(), customCategories.end());
    for (const CategoryGroup& group : groupedCategories) {
        all.insert(all.end(), group.categories.begin(), group.categories.end());
    }
    return all;
}

const base::TypeInfo* LoggerConfiguratorConfigNode::OutputProviderType() const {
    // The settings hold the output type as a text name. If the lookup gives null, the logger warns
    // and ignores the whole config.
    return ReflectionUtility::GetTypeIncludingFormerNames(CurrentBuildFilterSettings().outputType);
}

void LoggerConfiguratorLegacyConfigNode::Describe(base::TypeBuilder<LoggerConfiguratorLegacyConfigNode>& type) {
    type.Base<LoggerSettings>()
        .Field("imported", &LoggerConfiguratorLegacyConfigNode::imported)
        .Field("useThisConfig", &LoggerConfiguratorLegacyConfigNode::useThisConfig);
}

}  // namespace Tessel::FilteredLoggerConfigurator
