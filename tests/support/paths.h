#pragma once

#include <filesystem>
#include <string_view>

namespace test {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// A new, empty folder that goes when this does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return _path; }
    /// Writes a file below the folder, making the folders on its way, and gives its full path.
    std::filesystem::path Write(std::string_view fileName, std::string_view content) const;

private:
    std::filesystem::path _path;
};

}  // namespace test
