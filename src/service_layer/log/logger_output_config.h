#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/event.h"
#include "service_layer/log/severity.h"

namespace base {
struct TypeInfo;
}

namespace Tessel::FilteredLogger {

/// A rule for the messages of one namespace, class or method.
struct CategoryConfig {
    static void Describe(base::TypeBuilder<CategoryConfig>& type);

    static Severity MakeFilter(bool info, bool warning, bool error);
    /// Takes at least those three flags.
    static Severity MakeFilter(std::span<const bool> flags);

    std::string category;  ///< Names joined by full stops: "Tessel.Privacy.ConsentService".
    Severity logTypeFilter = ANY_SEVERITY;
    uint32_t minimumPriority = 0;
    bool readOnlyCategory = false;  ///< A hint for editors.
};

/// One output with its filters.
class ILoggerOutputConfig {
public:
    virtual ~ILoggerOutputConfig() = default;

    virtual std::vector<CategoryConfig> Categories() const = 0;
    virtual Severity TypeFilter() const = 0;
    /// An `ILoggerOutput`.
    virtual const base::TypeInfo* OutputProviderType() const = 0;
    virtual bool DisableBuiltInOutput() const = 0;
};

/// Everything, to the engine's console.
class DefaultOutputConfig : public ILoggerOutputConfig {
public:
    std::vector<CategoryConfig> Categories() const override { return {}; }
    Severity TypeFilter() const override { return ANY_SEVERITY; }
    const base::TypeInfo* OutputProviderType() const override;
    bool DisableBuiltInOutput() const override { return false; }
};

/// The log makes one of each registered class that implements this, and adds the output that it loads.
class ILoggerOutputConfigLoader : public base::Object {
public:
    static void Describe(base::TypeBuilder<ILoggerOutputConfigLoader>& type);

    virtual bool AutogenerateCategories() const = 0;
    /// May give nothing.
    virtual base::Shared<ILoggerOutputConfig> Load() = 0;

    /// Raised with the new config and the old one. Either may be empty.
    base::Event<base::Shared<ILoggerOutputConfig>, base::Shared<ILoggerOutputConfig>> LoggerOutputConfigChangedFrom;
};

}  // namespace Tessel::FilteredLogger
