/*
 * Derives the game's folders from the open device's options, and the default data folder from the
 * environment alone.
 */
#include "device/folders.h"

#include <cstdlib>

#include "base/error.h"
#include "device/device.h"

namespace device {

std::filesystem::path Folders::data() { return Device::options().dataFolder; }

std::filesystem::path Folders::cache() { return data() / "cache"; }

std::filesystem::path Folders::assets() { return Device::options().assetFolder; }

std::filesystem::path Folders::DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG specification has relative paths ignored. "/srv/data" gives "/srv/data/yumora";
    // "data" falls through to HOME.
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "yumora";
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0')
        throw base::Error("HOME is not set: name a folder for the saved data with --data-dir");
    return std::filesystem::path(home) / ".local/share/yumora";
}

}  // namespace device
