#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace device {

struct DeviceOptions {
    /// Holds everything that the game saves. It is made when it is missing.
    std::filesystem::path dataFolder;
    /// The read-only files that come with the game.
    std::filesystem::path assetFolder;
    std::string version = "0.0";
    std::string identifier = "com.tilvane.yumora";
    std::string productName = "Yumora";
    /// A name such as "de_AT.UTF-8" or "C". Without one, the environment's.
    std::optional<std::string> locale;
    /// The link that the game was started with, or empty.
    std::string launchLink;
    /// Whether `Links::Open` really starts the browser.
    bool opensLinks = false;
};

/// Opens the device for as long as it lives; the static classes of this folder work only then. One at a time.
/// The data folder is the player's alone: whatever the process makes while the device is open, in it or elsewhere, is
/// for its owner only, and what group and others were let do in the folder before is taken back as it opens.
class Device {
public:
    explicit Device(DeviceOptions options);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    /// Cancels the requests under way and commits the preferences.
    ~Device();

    /// Commits the frame's preferences.
    void EndFrame();

    /// The options of the open device. Throws when there is none.
    static const DeviceOptions& options();

private:
    DeviceOptions _options;
    /// The process's file mode mask before the device opened, given back as it closes.
    unsigned _openedOnMask = 0;
};

}  // namespace device
