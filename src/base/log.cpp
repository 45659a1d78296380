/*
 * Passes each line to the one installed sink, or to standard error, under a lock that also covers
 * replacing the sink.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace base {
namespace {

// Recursive because the sink runs with the lock held: one that logs in turn would otherwise
// deadlock.
std::recursive_mutex sinkMutex;
LogSink currentSink;

std::string_view PrefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Log(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, message);
    } else {
        std::fputs(fmt::format("{}{}\n", PrefixOf(level), message).c_str(), stderr);
    }
}

}  // namespace base
