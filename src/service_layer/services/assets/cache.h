#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/object.h"
#include "service_layer/util/file_utility.h"

namespace Tessel::Assets {

/// The side file of a cached file.
struct AssetMetadata {
    static void Describe(base::TypeBuilder<AssetMetadata>& type);

    uint32_t fileVersion = 0;
    std::string mimeType;
    std::string fileExtension;  ///< With its leading full stop, or empty.
};

/// The downloaded files. An entry is named by a path without extension, relative to the persistent data folder; it
/// consists of "<entry>.meta" and the data file, which is the entry followed by the extension that the meta file gives.
class Cache {
public:
    static constexpr TargetDirectory CACHE_TARGET_DIRECTORY = TargetDirectory::PersistentDataPath;
    static constexpr std::string_view RESOURCES_RELATIVE_PATH = "AssetBundles";
    static constexpr std::string_view TEMPORARY_FILES_RELATIVE_PATH = "Temp";
    static constexpr std::string_view META_EXTENSION = ".meta";

    // The names come from the configuration, which a server can patch. One that leaves the cache throws
    // `ArgumentError`.
    static std::string GetVariantCachePath(std::string_view resourceIdentifier, std::string_view variantIdentifier);
    static std::string GetFilePathInCache(std::string_view relativePath);
    /// The same in every run. Nothing when no file can have that name.
    static std::optional<std::string> GetTemporaryPath(std::string_view url);

    /// Nothing when the meta file is missing or cannot be read.
    static std::optional<AssetMetadata> ReadFileMeta(const std::string& entry);
    static std::string GetDataPath(const std::string& entry);
    static std::filesystem::path GetAbsoluteDataPath(const std::string& entry);
    static bool ContainsFile(const std::string& entry);
    static bool IsCachedVersionUpToDate(const std::string& entry, uint32_t requiredVersion);
    static bool IsCachedUrlUpToDate(std::string_view url, uint32_t version);
    /// UTC. Nothing when there is no data file.
    static std::optional<base::DateTime> GetLastAccessTime(const std::string& entry);
    /// The entries in a folder and all below it.
    static std::vector<std::string> GetFilesInDirectory(std::string_view folder);

    /// The type of a media type such as "Video/MP4; charset=binary": "video/mp4", without parameters, in lower case.
    static std::string MediaTypeOf(std::string_view contentType);
    /// Whether a file is a video: by the media type that its server gave, when the file is a cached one, else by its
    /// first bytes. Its name is no guide: a type with parameters leaves a cached file without extension.
    static bool IsVideo(const std::filesystem::path& file);

    /// Makes a file that has been downloaded the entry's data, in place of what it had. Throws when that fails.
    static void Store(const std::string& downloadedFile, const std::string& entry, const AssetMetadata& meta);
    /// Does nothing unless `from` is whole.
    static void MoveFile(const std::string& from, const std::string& to);
    static void DeleteFile(const std::string& entry, bool deleteEmptyParentDirectories);
    static void DeleteEmptyParentDirectories(const std::string& entry);
};

}  // namespace Tessel::Assets
