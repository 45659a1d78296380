#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace base {

class Object;

/// Root of the errors that our own code raises. `Error("expected {} items", count)` formats its message.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// An empty or expired handle was used.
class AbsentError : public Error {
public:
    using Error::Error;
};

/// Text could not be read as the value that was asked for.
class FormatError : public Error {
public:
    using Error::Error;
};

/// Logs the exception being handled, with the name of `source` when there is one. Call it from a catch block.
void ReportException(std::string_view activity, const Object* source = nullptr) noexcept;

/// How many exceptions have been reported since the process started.
int ReportedExceptionCount();

/// Runs `work`; an exception ends it and is reported. Gives false in that case.
template <class Work>
bool Guarded(std::string_view activity, const Object* source, Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        ReportException(activity, source);
        return false;
    }
}

}  // namespace base
