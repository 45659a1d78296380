#pragma once

#include "service_layer/config/config_node.h"
#include "service_layer/log/logger_output_config.h"

namespace Tessel::FilteredLoggerConfigurator {

using FilteredLogger::CategoryConfig;
using FilteredLogger::Severity;

struct BuildFilterSettings {
    static void Describe(base::TypeBuilder<BuildFilterSettings>& type);

    std::string outputType = "Tessel.FilteredLogger.Output.EngineLogOutput";
    Severity typeFilter = FilteredLogger::ANY_SEVERITY;
    bool autogenerateCategories = true;
};

struct CategoryGroup {
    static void Describe(base::TypeBuilder<CategoryGroup>& type);

    CategoryGroup() = default;
    explicit CategoryGroup(std::string name, bool disableCategoriesChanges = false)
        : disableNameChanges(true), disableCategoriesChanges(disableCategoriesChanges), name(std::move(name)) {}

    // Hints for editors.
    bool disableNameChanges = false;
    bool disableCategoriesChanges = false;

    std::string name = "New Group";
    std::vector<CategoryConfig> categories;
};

/// What both forms of the node hold.
struct LoggerSettings {
    static void Describe(base::TypeBuilder<LoggerSettings>& type);

    BuildFilterSettings releaseBuildFilterSettings{.typeFilter = Severity::Warning | Severity::Error};
    // Carried along; the game always counts as a release build.
    BuildFilterSettings devBuildFilterSettings;
    BuildFilterSettings editorFilterSettings;

    CategoryGroup predefinedCategories{"Predefined Categories", true};
    std::vector<CategoryConfig> customCategories;
    std::vector<CategoryGroup> groupedCategories;
};

/// The section that sets the log up. It takes the place of the built-in output.
class LoggerConfiguratorConfigNode : public JsonConfigNode,
                                     public LoggerSettings,
                                     public FilteredLogger::ILoggerOutputConfig {
public:
    static void Describe(base::TypeBuilder<LoggerConfiguratorConfigNode>& type);

    const BuildFilterSettings& CurrentBuildFilterSettings() const { return releaseBuildFilterSettings; }

    /// The predefined rules, the custom ones, then those of each group.
    std::vector<CategoryConfig> Categories() const override;
    Severity TypeFilter() const override { return CurrentBuildFilterSettings().typeFilter; }
    const base::TypeInfo* OutputProviderType() const override;
    bool DisableBuiltInOutput() const override { return true; }
};

class LoggerOutputConfig : public LoggerConfiguratorConfigNode {};

/// An older form of the node, which nothing reads at run time.
class LoggerConfiguratorLegacyConfigNode : public base::Object, public LoggerSettings {
public:
    static void Describe(base::TypeBuilder<LoggerConfiguratorLegacyConfigNode>& type);

    bool imported = false;
    bool useThisConfig = true;
};

}  // namespace Tessel::FilteredLoggerConfigurator
