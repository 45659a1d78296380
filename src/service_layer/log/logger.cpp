/*
 * Passes each message to the outputs whose filters let it through, and keeps the list of those
 * outputs. Process turns a config into an unchanging record with its output and sorted rules,
 * which AddConfig puts on the list and RemoveConfig takes off. Log and CanDisplayLog both ask
 * Accepts, which checks the severity mask first and then the rules. Process reports problems
 * through Log itself, so they reach the outputs listed at that moment.
 */
#include "service_layer/log/logger.h"

#include <algorithm>

#include "base/reflection/type_builder.h"
#include "base/text/strings.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel::FilteredLogger {
namespace {

using base::Shared;

/// "const T *A::B<int>::M(int)::(lambda)..." gives "A::B::M".
std::string QualifiedNameIn(std::string_view signature) {
    std::string name;
    int templateDepth = 0;
    // The marker is removed first, because its opening parenthesis would end the name too early.
    for (const char character : base::Replace(signature, "(anonymous namespace)::", "")) {
        if (character == '<') ++templateDepth;
        // Template arguments are skipped whole, so spaces, stars and parentheses inside them
        // neither clear nor end the name.
        if (templateDepth > 0) {
            if (character == '>') --templateDepth;
        } else if (character == '(' || name.ends_with("::operator")) {
            // Stopping after "::operator" turns "A::B::operator bool()" into "A::B::operator";
            // otherwise the space would clear the name.
            break;
        } else if (character == ' ' || character == '*' || character == '&') {
            // What came before belonged to the return type: in "const T *A::M(int)" the name is
            // cleared three times and ends as "A::M".
            name.clear();
        } else {
            name += character;
        }
    }
    return name;
}

/// Gives the names that occurred more than once.
std::vector<std::string> RemoveDuplicates(std::vector<CategoryConfig>& rules) {
    std::vector<CategoryConfig> kept;
    std::vector<std::string> duplicates;
    for (const CategoryConfig& rule : rules) {
        // The first rule of a name stays and the order is kept: A, B, A, A becomes A, B and
        // reports A once.
        if (std::ranges::find(kept, rule.category, &CategoryConfig::category) == kept.end()) {
            kept.push_back(rule);
        } else if (std::ranges::find(duplicates, rule.category) == duplicates.end()) {
            duplicates.push_back(rule.category);
        }
    }
    rules = std::move(kept);
    return duplicates;
}

}  // namespace

// Process reads _outputConfigurations, which is declared before this member and so is already an
// empty list here.
Logger::Logger() : _builtInOutputConfiguration(Process(base::MakeShared<DefaultOutputConfig>())) {
    _outputConfigurations.push_back(_builtInOutputConfiguration);
}

void Logger::Log(const Message& message, uint32_t priority, Severity severity, LogContext context) const {
    Caller caller{message.caller};
    // By index, because an output or a builder may change the list.
    for (size_t index = 0; index < _outputConfigurations.size(); ++index) {
        // The copy keeps the configuration alive if the output or the builder takes it off the
        // list meanwhile.
        const SharedConfiguration configuration = _outputConfigurations[index];
        if (!Accepts(*configuration, priority, severity, caller)) continue;
        // The text is built anew for each accepting output and lives until that output's Log
        // returns, so an output that needs it longer must copy it.
        base::Guarded("a log message", context.get(),
                      [&] { configuration->output->Log(message.build(), priority, severity, context); });
    }
}

bool Logger::CanDisplayLog(const ILoggerOutputConfig* config, uint32_t priority, Severity severity,
                           std::source_location location) const {
    const SharedConfiguration configuration = config ? Find(config) : DefaultOutputConfiguration();
    Caller caller{location};
    return !configuration || Accepts(*configuration, priority, severity, caller);
}

bool Logger::Accepts(const OutputConfiguration& configuration, uint32_t priority, Severity severity,
                     Caller& caller) const {
    // No rule can bring back a severity that the output's own mask rejects.
    if (!Intersects(configuration.config->TypeFilter(), severity)) return false;
    if (configuration.sortedCategories.empty() || !_autogenerateCategories) return true;
    if (!caller.categories) caller.categories = GenerateCategories(caller.location.function_name());

    // The first match decides alone. With "A.B" from priority 0 and "A" from priority 5, a message
    // of priority 1 from A::B::M passes, since "A.B" comes first.
    for (const CategoryConfig& rule : configuration.sortedCategories) {
        if (std::ranges::find(*caller.categories, rule.category) == caller.categories->end()) continue;
        return Intersects(rule.logTypeFilter, severity) && priority >= rule.minimumPriority;
    }
    return true;
}

std::vector<std::string> Logger::GenerateCategories(std::string_view functionSignature) {
    std::vector<std::string> names = base::Split(QualifiedNameIn(functionSignature), ':', base::EmptyParts::Drop);
    if (names.size() == 2) names.pop_back();
    for (size_t index = 1; index < names.size(); ++index) names[index] = names[index - 1] + '.' + names[index];
    return names;
}

void Logger::AddConfig(const Shared<ILoggerOutputConfig>& config) {
    // This comes before the built-in output is taken off, so that output can still show warnings
    // about the config. The config must not be null.
    const SharedConfiguration configuration = Process(config);
    if (!configuration) return;
    if (config->DisableBuiltInOutput()) std::erase(_outputConfigurations, _builtInOutputConfiguration);
    _outputConfigurations.push_back(configuration);
}

void Logger::RemoveConfig(const Shared<ILoggerOutputConfig>& config) {
    if (std::erase(_outputConfigurations, Find(config.get())) == 0) return;
    // The built-in output returns only when no remaining config replaces it.
    if (config->DisableBuiltInOutput() && DefaultOutputConfiguration() == _builtInOutputConfiguration) {
        _outputConfigurations.push_back(_builtInOutputConfiguration);
    }
}

Logger::SharedConfiguration Logger::Process(const Shared<ILoggerOutputConfig>& config) const {
    const auto warn = [this](const Message& message) { Log(message, DEFAULT_PRIORITY, Severity::Warning, nullptr); };
    if (Find(config.get())) {
        warn("You are trying to load already loaded config.");
        return nullptr;
    }
    const ILoggerOutputConfig& settings = *config;
    const std::string configName = ReflectionUtility::FullNameOf(typeid(settings));
    const base::TypeInfo* type = settings.OutputProviderType();
    if (!type || !type->create || !type->IsA(base::TypeOf<ILoggerOutput>())) {
        warn("Output config '" + configName + "' names no log output and is ignored.");
        return nullptr;
    }

    // Configs that name the same output type share one output object.
    const auto sameType = std::ranges::find(_outputConfigurations, type, [](auto& other) { return other->outputType; });
    const Shared<ILoggerOutput> output = sameType != _outputConfigurations.end()
                                             ? (*sameType)->output
                                             : ReflectionUtility::As<ILoggerOutput>(type->Create());

    std::vector<CategoryConfig> rules = settings.Categories();
    // More dots come first: A.B.C, A.B, A. The sort is stable, so of two rules with one name, the
    // earlier one in the config is still the one that RemoveDuplicates keeps.
    std::ranges::stable_sort(rules, std::greater(),
                             [](const CategoryConfig& rule) { return std::ranges::count(rule.category, '.'); });
    if (const std::vector<std::string> duplicates = RemoveDuplicates(rules); !duplicates.empty()) {
        warn("Output config '" + configName + "' contains duplicate categories:\n" + base::Join(duplicates, "\n") +
             "\nFirst found category will be used and duplicates will be removed. Remove duplicates from config to get "
             "rid of this warning.");
    }
    return base::MakeShared<const OutputConfiguration>(OutputConfiguration{config, type, output, std::move(rules)});
}

Logger::SharedConfiguration Logger::Find(const ILoggerOutputConfig* config) const {
    for (const SharedConfiguration& configuration : _outputConfigurations) {
        if (configuration->config.get() == config) return configuration;
    }
    return nullptr;
}

Logger::SharedConfiguration Logger::DefaultOutputConfiguration() const {
    for (const SharedConfiguration& configuration : _outputConfigurations) {
        if (configuration->config->DisableBuiltInOutput()) return configuration;
    }
    return _builtInOutputConfiguration;
}

}  // namespace Tessel::FilteredLogger
