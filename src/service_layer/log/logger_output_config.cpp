/*
 * Supplies the parts of an output config that need code: the description of a category rule, the
 * helpers that make its severity filter, and the output type of the default config.
 */
#include "service_layer/log/logger_output_config.h"

#include "base/reflection/type_builder.h"
#include "service_layer/log/logger_output.h"

namespace Tessel::FilteredLogger {

void CategoryConfig::Describe(base::TypeBuilder<CategoryConfig>& type) {
    type.Field("category", &CategoryConfig::category)
        .Field("logTypeFilter", &CategoryConfig::logTypeFilter)
        .Field("minimumPriority", &CategoryConfig::minimumPriority)
        .Field("readOnlyCategory", &CategoryConfig::readOnlyCategory);
}

Severity CategoryConfig::MakeFilter(bool info, bool warning, bool error) {
    using enum Severity;
    // Info and error without warning give 1 | 0 | 4 = 5.
    return (info ? Info : None) | (warning ? Warning : None) | (error ? Error : None);
}

Severity CategoryConfig::MakeFilter(std::span<const bool> flags) {
    // Flags after the third are ignored, while fewer than three throw before one is read.
    if (flags.size() < 3) throw base::Error("Expected flags for info, warning and error, but got {}", flags.size());
    return MakeFilter(flags[0], flags[1], flags[2]);
}

const base::TypeInfo* DefaultOutputConfig::OutputProviderType() const {
    return &base::TypeOf<Output::EngineLogOutput>();
}

void ILoggerOutputConfigLoader::Describe(base::TypeBuilder<ILoggerOutputConfigLoader>& type) { type.Interface(); }

}  // namespace Tessel::FilteredLogger
