#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace app {

std::string_view Version();

/// The assets that were installed beside the program, or else those of the source tree and those that the build made.
std::vector<std::filesystem::path> AssetRoots();

}  // namespace app
