/*
 * Reads and changes files under a chosen base folder. Each operation first turns its relative path
 * and target into a full path through GetGlobalPathToFile. Reads, writes and changes then run
 * inside HandleIoException, which turns expected disk errors into a plain failure and lets the
 * rest through. Streaming assets can be read, but the changing methods log an error and refuse
 * them.
 */
#include "service_layer/util/file_utility.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "base/text/strings.h"
#include "device/files.h"
#include "engine/assets/assets.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/log/log.h"
#include "service_layer/util/application.h"

namespace Tessel {
namespace {

namespace fs = std::filesystem;
using Engine::Application;

// Conditions a running game may meet, such as denied access, a missing path, a busy file or a full
// disk. Other codes, EIO for one, are rethrown.
constexpr std::array TOLERATED_ERRORS{EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EBUSY, ETXTBSY, ENOSPC, EDQUOT};
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Runs a file operation; false when it failed in a way that is tolerated.
bool HandleIoException(const base::Action<>& operation) {
    try {
        operation();
        return true;
    } catch (const std::system_error& error) {
        if (std::ranges::find(TOLERATED_ERRORS, error.code().value()) == TOLERATED_ERRORS.end()) throw;
        return false;
    }
}

// True means that the operation ran without a tolerated error, not that something changed on disk.
bool Modify(TargetDirectory target, const base::Action<>& operation) {
    if (target != TargetDirectory::StreamingAssets) return HandleIoException(operation);
    Log::Error("You can't modify Streaming Assets in runtime!");
    return false;
}

}  // namespace

// Apart from Global, relativePath must be relative: joining an absolute one with a std::filesystem
// path drops the base folder.
fs::path FileUtility::GetGlobalPathToFile(const Path& relativePath, TargetDirectory target) {
    switch (target) {
        case TargetDirectory::Global: return relativePath;
        case TargetDirectory::DataPath: return Application::DataPath() / relativePath;
        case TargetDirectory::PersistentDataPath: return Application::PersistentDataPath() / relativePath;
        case TargetDirectory::Cache: return Application::TemporaryCachePath() / relativePath;
        case TargetDirectory::StreamingAssets:
            // The engine's own search has the first say; when it finds nothing, the plain path is
            // returned, so the result may name a file that does not exist.
            return engine::Assets::FindFile((Application::STREAMING_ASSETS_FOLDER / relativePath).string())
                .value_or(Application::StreamingAssetsPath() / relativePath);
    }
    // Reached by a value cast from outside the enumeration.
    throw ArgumentError("targetDirectory is out of range: {}", static_cast<int>(target));
}

bool FileUtility::FileExists(const Path& relativePath, TargetDirectory target) {
    // The overload with an error code does not throw on a file system error, so an unreadable path
    // counts as no file.
    std::error_code ignored;
    return fs::is_regular_file(GetGlobalPathToFile(relativePath, target), ignored);
}

std::optional<std::string> FileUtility::ReadTextFile(const Path& relativePath, TargetDirectory target) {
    std::optional<std::string> bytes = ReadBinaryFile(relativePath, target);
    return bytes ? std::optional(WithoutByteOrderMark(std::move(*bytes))) : std::nullopt;
}

std::optional<std::string> FileUtility::ReadBinaryFile(const Path& relativePath, TargetDirectory target) {
    // Stays empty for a missing file or a tolerated failure, while a file of zero bytes gives an
    // empty string.
    std::optional<std::string> bytes;
    if (!FileExists(relativePath, target)) return bytes;
    HandleIoException([&] { bytes = device::Files::Read(GetGlobalPathToFile(relativePath, target)); });
    return bytes;
}

bool FileUtility::WriteTextFile(const Path& relativePath, std::string_view text, TargetDirectory target) {
    return WriteBinaryFile(relativePath, text, target);
}

bool FileUtility::WriteBinaryFile(const Path& relativePath, std::string_view bytes, TargetDirectory target) {
    if (target == TargetDirectory::StreamingAssets) {
        Log::Error("You can't write to Streaming assets in runtime!");
        return false;
    }
    const Path file = GetGlobalPathToFile(relativePath, target);
    // A bare name such as "a.txt" with Global has no parent and is refused; "dir/a.txt" passes.
    if (!file.has_parent_path()) {
        Log::Error("Can't get parent directory of target path " + file.string());
        return false;
    }
    return HandleIoException([&] { device::Files::Write(file, bytes); });
}

// Deleting a file that is not there counts as success.
bool FileUtility::DeleteFile(const Path& relativePath, TargetDirectory target) {
    return Modify(target, [&] {
        if (FileExists(relativePath, target)) fs::remove(GetGlobalPathToFile(relativePath, target));
    });
}

bool FileUtility::MoveFile(const Path& oldRelativePath, const Path& newRelativePath, TargetDirectory target) {
    // Kept apart from Modify's result, which is true even when the operation returned early
    // without moving anything.
    bool wasMoved = false;
    Modify(target, [&] {
        if (!FileExists(oldRelativePath, target)) return;
        const Path destination = GetGlobalPathToFile(newRelativePath, target);
        // Checked beforehand because a rename may silently replace an existing file.
        if (fs::exists(destination)) return Log::Error("Cannot move file to the occupied path.");
        // A rename does not create missing folders.
        if (destination.has_parent_path()) fs::create_directories(destination.parent_path());
        fs::rename(GetGlobalPathToFile(oldRelativePath, target), destination);
        wasMoved = true;
    });
    return wasMoved;
}

bool FileUtility::DirectoryExists(const Path& relativePath, TargetDirectory target) {
    std::error_code ignored;
    return fs::is_directory(GetGlobalPathToFile(relativePath, target), ignored);
}

bool FileUtility::CreateDirectory(const Path& relativePath, TargetDirectory target) {
    return Modify(target, [&] { fs::create_directories(GetGlobalPathToFile(relativePath, target)); });
}

// Removes the folder with all its contents. A missing folder, or a file at that path, is left
// alone and still gives true.
bool FileUtility::DeleteDirectory(const Path& relativePath, TargetDirectory target) {
    return Modify(target, [&] {
        if (DirectoryExists(relativePath, target)) fs::remove_all(GetGlobalPathToFile(relativePath, target));
    });
}

std::string FileUtility::CombinePath(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (const std::string_view part : parts) {
        // Adds a slash just where the path so far lacks one: "a", "b/", "c" give "a/b/c". A part's
        // own leading slash stays, so "a", "/b" give "a//b".
        if (!path.empty() && !path.ends_with('/')) path += '/';
        path += part;
    }
    return path;
}

std::string FileUtility::FixPathFileProtocol(std::string_view path) {
    return (base::Contains(path, "://") ? "" : "file://") + std::string(path);
}

// Judges the text alone, without touching the disk. "a/b.txt" and "a..b" pass, since whole parts
// are compared; "a/../b" fails even though it would resolve inside. An empty path, or one ending
// in ".", names no file and fails too.
bool FileUtility::StaysInside(std::string_view relativePath) {
    if (relativePath.starts_with('/') || relativePath.find('\0') != std::string_view::npos) return false;
    const std::vector<std::string> parts = base::Split(relativePath, '/', base::EmptyParts::Drop);
    return !parts.empty() && parts.back() != "." && std::ranges::find(parts, "..") == parts.end();
}

std::string FileUtility::WithoutByteOrderMark(std::string text) {
    // Removes one leading mark; text without it is returned unchanged.
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return text;
}

}  // namespace Tessel
