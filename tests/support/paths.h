#pragma once

#include <filesystem>
#include <string_view>

#include "device/scratch_folder.h"

namespace test {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

class TempFolder : public device::ScratchFolder {
public:
    /// Writes a file below the folder, making the folders on its way, and gives its full path.
    std::filesystem::path Write(std::string_view fileName, std::string_view content) const;
};

}  // namespace test
