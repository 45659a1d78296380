/*
 * Gives the version and finds the asset folders from the running program's own location, with
 * paths fixed at build time as the fallback.
 */
#include "app/build_info.h"

namespace app {

std::string_view Version() { return YUMORA_VERSION; }

std::vector<std::filesystem::path> AssetRoots() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path installed = (program.parent_path() / YUMORA_INSTALLED_ASSETS).lexically_normal();
    // With an error code, a missing folder gives false instead of an exception.
    if (std::filesystem::is_directory(installed, error)) return {installed};
    return {YUMORA_SOURCE_ASSETS, YUMORA_GENERATED_ASSETS};
}

}  // namespace app
