/*
 * Gives the folders that two macros name, and writes a test's files below its temporary folder
 * through `device::Files`.
 */
#include "support/paths.h"

#include "device/files.h"

namespace test {

std::filesystem::path SourceFolder() { return YUMORA_SOURCE_DIR; }

std::filesystem::path BuildFolder() { return YUMORA_BINARY_DIR; }

std::filesystem::path TempFolder::Write(std::string_view fileName, std::string_view content) const {
    device::Files::Write(path() / fileName, content);
    return path() / fileName;
}

}  // namespace test
