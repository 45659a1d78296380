/*
 * Logs and counts exceptions that were caught instead of passed on.
 */
#include "base/error.h"

#include <atomic>

#include "base/log.h"
#include "base/object.h"

namespace base {
namespace {

std::atomic<int> reportedCount = 0;

std::string DescribeCurrentException() {
    try {
        // Rethrows the exception being handled to learn its type; with none in progress, this
        // would end the process.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

}  // namespace

void ReportException(std::string_view activity, const Object* source) noexcept {
    ++reportedCount;
    LogError("Exception in {}{}: {}", activity, source ? " of " + source->DebugName() : "", DescribeCurrentException());
}

int ReportedExceptionCount() { return reportedCount; }

}  // namespace base
