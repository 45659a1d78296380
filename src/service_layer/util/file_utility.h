#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Tessel {

enum class TargetDirectory {
    Global,              ///< The path is taken as it is.
    DataPath,            ///< Where the game is installed.
    PersistentDataPath,  ///< The player's data, which outlasts updates.
    Cache,
    StreamingAssets,  ///< Files that come with the game. Read-only.
};

/// Files by a path below one of the application's folders. A missing file or folder, a refused access, a busy file and
/// a full disk make an operation give nothing or false; any other failure throws `std::system_error`.
class FileUtility {
public:
    using Path = std::filesystem::path;

    static Path GetGlobalPathToFile(const Path& relativePath, TargetDirectory target);

    static bool FileExists(const Path& relativePath, TargetDirectory target);
    /// Without a byte-order mark.
    static std::optional<std::string> ReadTextFile(const Path& relativePath, TargetDirectory target);
    static std::optional<std::string> ReadBinaryFile(const Path& relativePath, TargetDirectory target);
    /// Both make missing folders and replace the file in one step.
    static bool WriteTextFile(const Path& relativePath, std::string_view text, TargetDirectory target);
    static bool WriteBinaryFile(const Path& relativePath, std::string_view bytes, TargetDirectory target);
    static bool DeleteFile(const Path& relativePath, TargetDirectory target);
    /// Refuses to replace a file.
    static bool MoveFile(const Path& oldRelativePath, const Path& newRelativePath, TargetDirectory target);

    static bool DirectoryExists(const Path& relativePath, TargetDirectory target);
    static bool CreateDirectory(const Path& relativePath, TargetDirectory target);
    /// With all that is in it.
    static bool DeleteDirectory(const Path& relativePath, TargetDirectory target);

    static std::string CombinePath(std::initializer_list<std::string_view> parts);
    /// Puts "file://" before a path that names no protocol.
    static std::string FixPathFileProtocol(std::string_view path);
    /// True when the path names something inside the folder that it is relative to. Ask it of any that a server gave.
    static bool StaysInside(std::string_view relativePath);
    static std::string WithoutByteOrderMark(std::string text);
};

}  // namespace Tessel
