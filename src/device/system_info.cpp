/*
 * Answers questions about the installed game from the options that `Device` holds, and about the
 * machine from the kernel, sysfs and `sysconf`. The identifier of the installation is different:
 * it is made at the first request, stored in the preferences and read back from there.
 */
#include "device/system_info.h"

#include <fstream>
#include <random>

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "base/text/strings.h"
#include "base/text/version.h"
#include "device/device.h"
#include "device/preferences.h"

namespace device {
namespace {

constexpr std::string_view IDENTIFIER_KEY = "device.uniqueIdentifier";
constexpr long BYTES_PER_MEGABYTE = 1 << 20;

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

}  // namespace

std::string Application::version() { return Device::options().version; }

bool Application::isVersionAtLeast(std::string_view other) {
    const auto own = base::Version::TryParse(version());
    const auto wanted = base::Version::TryParse(other);
    return own && wanted && *own >= *wanted;
}
std::string Application::identifier() { return Device::options().identifier; }
std::string Application::productName() { return Device::options().productName; }
std::string Application::installerName() { return ""; }

std::string SystemInfo::deviceModel() {
    // A file that cannot be read leaves `product` empty, which the blank test turns into a name
    // such as "PC (x86_64)". The unary plus makes a pointer of the char array, so that fmt prints
    // it as a C string.
    std::string product;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
    return base::IsBlank(product) ? fmt::format("PC ({})", +Kernel().machine) : std::string(base::Trim(product));
}

std::string SystemInfo::operatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", +kernel.sysname, +kernel.release);
}

int SystemInfo::memoryMegabytes() {
    // Multiplied before dividing, to lose no part of a megabyte early: 2097152 pages of 4096 bytes
    // give 8192.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BYTES_PER_MEGABYTE);
}

std::string SystemInfo::uniqueIdentifier() {
    if (!Preferences::HasKey(IDENTIFIER_KEY)) {
        // Not the game's random numbers: a seed must not make two installations alike.
        std::random_device word;
        // Padding to eight digits keeps the length at 32 even when a word is small.
        Preferences::SetString(IDENTIFIER_KEY, fmt::format("{:08x}{:08x}{:08x}{:08x}", word(), word(), word(), word()));
    }
    return Preferences::GetString(IDENTIFIER_KEY);
}

}  // namespace device
