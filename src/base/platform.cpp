#include "base/platform.h"

#include <atomic>

namespace base {
namespace {

constexpr std::string_view PLATFORM_NAME = "Android";

/// Read by other threads' tracing too.
std::atomic<bool> isDebugOn = false;

}  // namespace

std::string_view Platform::name() { return PLATFORM_NAME; }

bool Platform::isDebug() { return isDebugOn; }
void Platform::setDebug(bool isOn) { isDebugOn = isOn; }

}  // namespace base
