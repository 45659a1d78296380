#pragma once

#include <concepts>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "base/text/format.h"
#include "service_layer/log/severity.h"

namespace Tessel {

namespace FilteredLogger {

class ILoggerOutputConfig;
class Logger;

/// The object that a message is about.
using LogContext = base::Ref<const base::Object>;

/// Text, or a function that builds it, together with the call site, which gives the message its categories.
struct Message {
    template <std::convertible_to<std::string_view> Text>
    Message(const Text& text, std::source_location caller = std::source_location::current())
        : build([view = std::string_view(text)] { return std::string(view); }), caller(caller) {}

    template <std::invocable Builder>
    Message(Builder builder, std::source_location caller = std::source_location::current())
        : build(std::move(builder)), caller(caller) {}

    std::function<std::string()> build;
    std::source_location caller;
};

/// The forms of `Log::Info`, `Log::Warning` and `Log::Error`.
struct MessageWriter {
    void operator()(const Message& message, uint32_t priority = 0, LogContext context = nullptr) const;
    void operator()(const Message& message, LogContext context) const { (*this)(message, 0, context); }

    Severity severity;
};

/// The forms of `Log::InfoFormat` and its kin. Formats are those of `base::Format`; without arguments braces stay.
struct FormatWriter {
    template <class... Args>
    void operator()(uint32_t priority, LogContext context, const Message& format, const Args&... args) const {
        const auto build = [&] {
            return sizeof...(args) == 0 ? format.build() : base::Format(format.build(), args...);
        };
        MessageWriter{severity}(Message(build, format.caller), priority, context);
    }
    template <class... Args>
    void operator()(uint32_t priority, const Message& format, const Args&... args) const {
        (*this)(priority, LogContext(), format, args...);
    }
    template <class... Args>
    void operator()(LogContext context, const Message& format, const Args&... args) const {
        (*this)(0U, context, format, args...);
    }
    template <class... Args>
    void operator()(const Message& format, const Args&... args) const {
        (*this)(0U, LogContext(), format, args...);
    }

    Severity severity;
};

}  // namespace FilteredLogger

/// The framework's log: `Log::Info("text")`, `Log::WarningFormat("{0}::Show", name)`, `Log::Error(builder)`.
/// The text is built only for an output that takes the message. The first use sets the outputs up from the
/// configuration, which by default shows warnings and errors. Main thread only.
class Log {
public:
    using Severity = FilteredLogger::Severity;
    using OutputConfig = base::Shared<FilteredLogger::ILoggerOutputConfig>;

    static constexpr FilteredLogger::MessageWriter Info{Severity::Info};
    static constexpr FilteredLogger::MessageWriter Warning{Severity::Warning};
    static constexpr FilteredLogger::MessageWriter Error{Severity::Error};
    static constexpr FilteredLogger::FormatWriter InfoFormat{Severity::Info};
    static constexpr FilteredLogger::FormatWriter WarningFormat{Severity::Warning};
    static constexpr FilteredLogger::FormatWriter ErrorFormat{Severity::Error};

    /// Whether the default output would show such a message from the caller.
    static bool CanDisplayLog(Severity severity, std::source_location caller = std::source_location::current());
    static bool CanDisplayLog(uint32_t priority, Severity severity,
                              std::source_location caller = std::source_location::current());
    /// Likewise for the output made from `config`; true when there is none.
    static bool CanDisplayLog(const OutputConfig& config, Severity severity,
                              std::source_location caller = std::source_location::current());
    static bool CanDisplayLog(const OutputConfig& config, uint32_t priority, Severity severity,
                              std::source_location caller = std::source_location::current());

    static void AddConfig(const OutputConfig& config);
    static void RemoveConfig(const OutputConfig& config);
    static bool AutogenerateCategories();
    static void SetAutogenerateCategories(bool value);

    /// False while the outputs are being set up. Messages go to the engine's console then.
    static bool IsCreated();

private:
    friend class ServiceLayer;
    friend struct FilteredLogger::MessageWriter;

    static FilteredLogger::Logger& logger();
    static void Close();
};

}  // namespace Tessel
