#pragma once

#include <string>
#include <string_view>

namespace device {

/// What the installed game knows about itself.
class Application {
public:
    /// The one source of the game's version, which review mode and score reports compare.
    static std::string version();
    /// Whether `version()` is `other` or later, as dotted versions; false when either is not one.
    static bool isVersionAtLeast(std::string_view other);
    /// The package name.
    static std::string identifier();
    static std::string productName();
    /// The package name of the store that installed the game; empty, as no store did.
    static std::string installerName();
};

class SystemInfo {
public:
    static std::string deviceModel();
    /// Name and release.
    static std::string operatingSystem();
    static int memoryMegabytes();
    /// 32 hexadecimal digits, made at random for this installation and kept with its preferences.
    static std::string uniqueIdentifier();
};

}  // namespace device
