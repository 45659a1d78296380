/*
 * Keeps downloaded files on disk, each as a data file with a JSON meta file that holds its
 * version, media type and extension. Names and URLs are first turned into entries; from an entry,
 * ReadFileMeta leads to the data file, whose extension is recorded nowhere else. No state is held
 * in memory, so each answer reflects the disk at that moment. An entry counts as present only with
 * both files, and so the methods that write, move or delete depend on the order of their steps.
 */
#include "service_layer/services/assets/cache.h"

#include <algorithm>
#include <fstream>

#include <sys/stat.h>

#include "base/text/strings.h"
#include "device/files.h"
#include "engine/render/video_decoder.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/json/json.h"
#include "service_layer/log/log.h"
#include "service_layer/services/downloads/file_download_request.h"

namespace Tessel::Assets {
namespace {

namespace fs = std::filesystem;

constexpr TargetDirectory FOLDER = Cache::CACHE_TARGET_DIRECTORY;
/// Leaves room for the hash and the extensions within a file system's 255 bytes.
constexpr size_t MAX_STEM_LENGTH = 160;

fs::path Absolute(const fs::path& relativePath) { return FileUtility::GetGlobalPathToFile(relativePath, FOLDER); }

std::string MetaPath(const std::string& entry) { return entry + std::string(Cache::META_EXTENSION); }

/// FNV-1a, without its sign bit.
uint32_t StableHash(std::string_view text) {
    // Temporary files are found again by this value in later runs, so a change to the calculation
    // would orphan those already stored. std::hash gives no such promise between runs.
    uint32_t hash = 2166136261U;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619U;
    // At most 2147483647, so the hash adds ten digits or fewer to a file name.
    return hash & INT32_MAX;
}

// Returns its argument, so that the check can stand inside a path expression.
std::string_view Checked(std::string_view name) {
    if (!FileUtility::StaysInside(name)) throw ArgumentError("\"{}\" does not name a place inside the cache.", name);
    return name;
}

// A missing file is no error, and a failed removal is logged and not thrown.
void Remove(const std::string& file) {
    std::error_code error;
    if (FileUtility::FileExists(file, FOLDER)) fs::remove(Absolute(file), error);
    if (error) Log::WarningFormat("Error while deleting file '{0}', because of I/O Exception.", file);
}

}  // namespace

void AssetMetadata::Describe(base::TypeBuilder<AssetMetadata>& type) {
    type.Field("fileVersion", &AssetMetadata::fileVersion)
        .Field("mimeType", &AssetMetadata::mimeType)
        .Field("fileExtension", &AssetMetadata::fileExtension);
}

std::string Cache::GetVariantCachePath(std::string_view resourceIdentifier, std::string_view variantIdentifier) {
    // Checked before joining, because joining an absolute path would discard the folder in front
    // of it.
    fs::path path = fs::path(RESOURCES_RELATIVE_PATH) / Checked(resourceIdentifier);
    if (!variantIdentifier.empty()) path /= Checked(variantIdentifier);
    // Equal places must give equal strings, since ClearCache compares entries as text: "a/./b"
    // becomes "a/b".
    return path.lexically_normal();
}

std::string Cache::GetFilePathInCache(std::string_view relativePath) {
    // With nothing but slashes the search gives npos; the minimum keeps the cut within the text,
    // as removing more than its length is undefined.
    relativePath.remove_prefix(std::min(relativePath.find_first_not_of('/'), relativePath.size()));
    return GetVariantCachePath(relativePath, "");
}

std::optional<std::string> Cache::GetTemporaryPath(std::string_view url) {
    const std::string fileName = FileDownloadRequest::FileNameOf(url);
    // Without a full stop rfind gives npos and the length limit applies. "a.b.png" gives "a.b".
    const std::string stem = fileName.substr(0, std::min(fileName.rfind('.'), MAX_STEM_LENGTH));
    // The hash covers the whole URL, so two addresses that both end in "icon.png" get different
    // entries, as do long names that are cut to the same stem.
    std::string path = fmt::format("{0}/{1}_{2}", TEMPORARY_FILES_RELATIVE_PATH, stem, StableHash(url));
    return FileUtility::StaysInside(path) ? std::optional(std::move(path)) : std::nullopt;
}

std::optional<AssetMetadata> Cache::ReadFileMeta(const std::string& entry) {
    try {
        const std::string text = FileUtility::ReadTextFile(MetaPath(entry), FOLDER).value_or("");
        // A missing meta file and an empty one end here alike, before the parser sees them.
        if (text.empty()) return std::nullopt;
        AssetMetadata meta = *Json::DeserializeFromString<AssetMetadata>(text);
        // A download can be made to land under a meta file's name, so the extension is not to be trusted.
        if (meta.fileExtension.find('/') != std::string::npos) return std::nullopt;
        return meta;
    } catch (const std::runtime_error&) {
        // A meta file that cannot be parsed counts as missing, so its entry is not up to date and
        // can be downloaded anew.
        return std::nullopt;
    }
}

std::string Cache::MediaTypeOf(std::string_view contentType) {
    // Without a semicolon find gives npos, and substr then keeps the whole text.
    return base::ToLower(base::Trim(contentType.substr(0, contentType.find(';'))));
}

bool Cache::IsVideo(const fs::path& file) {
    constexpr std::string_view VIDEO_TYPES = "video/";
    // Empty, or beginning with "..", when the file lies outside the persistent data folder; then
    // only its first bytes count.
    const fs::path relative = file.lexically_normal().lexically_relative(Absolute("").lexically_normal());
    if (!relative.empty() && *relative.begin() != "..") {
        // The entry is the file's name without the extension that its meta file gives, which may be none.
        fs::path stem = relative;
        // For "Temp/a_1.mp4" the entries tried are "Temp/a_1.mp4", in case it was stored without
        // extension, and then "Temp/a_1".
        for (const fs::path& entry : {relative, stem.replace_extension()}) {
            const std::optional<AssetMetadata> meta = ReadFileMeta(entry.string());
            // The meta file must lead back to exactly this file; otherwise it describes a
            // neighbour with another extension.
            if (!meta || entry.string() + meta->fileExtension != relative.string()) continue;
            if (MediaTypeOf(meta->mimeType).starts_with(VIDEO_TYPES)) return true;
            // Another media type does not settle the matter: the first bytes are still examined
            // below.
            break;
        }
    }
    std::ifstream stream(file, std::ios::binary);
    std::string head(engine::VideoDecoder::SIGNATURE_BYTES, '\0');
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A short or unreadable file fills only part of the buffer; the rest is cut off so that the
    // decoder is not shown padding.
    head.resize(static_cast<size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    return engine::VideoDecoder::IsVideo(head);
}

std::string Cache::GetDataPath(const std::string& entry) {
    // Without a readable meta file the extension is empty, and the result is the entry itself.
    return entry + ReadFileMeta(entry).value_or(AssetMetadata()).fileExtension;
}

fs::path Cache::GetAbsoluteDataPath(const std::string& entry) { return Absolute(GetDataPath(entry)); }

bool Cache::ContainsFile(const std::string& entry) {
    return FileUtility::FileExists(MetaPath(entry), FOLDER) && FileUtility::FileExists(GetDataPath(entry), FOLDER);
}

bool Cache::IsCachedVersionUpToDate(const std::string& entry, uint32_t requiredVersion) {
    if (!ContainsFile(entry)) return false;
    const std::optional<AssetMetadata> meta = ReadFileMeta(entry);
    // ContainsFile asks only whether the meta file exists, so one that is there but unreadable is
    // caught here.
    if (!meta) {
        Log::WarningFormat("Checking version of file {0}, but it does not exist!", entry);
        return false;
    }
    if (meta->fileVersion > requiredVersion) {
        Log::WarningFormat(
            "Cached resource '{0}' version is higher than required. It can cause unexpected error in future updates.",
            entry);
    }
    // A cached version 3 satisfies a required 2 or 3, but not 4.
    return meta->fileVersion >= requiredVersion;
}

bool Cache::IsCachedUrlUpToDate(std::string_view url, uint32_t version) {
    const std::optional<std::string> entry = GetTemporaryPath(url);
    // The entry is tested first because a URL may have none; such a URL is simply not up to date.
    const std::optional<AssetMetadata> meta = entry && ContainsFile(*entry) ? ReadFileMeta(*entry) : std::nullopt;
    if (meta && meta->fileVersion > version) {
        Log::WarningFormat(
            "Cached resource for URL '{0}' version is higher than required. It can cause unexpected error in future "
            "updates.",
            url);
    }
    return meta && meta->fileVersion >= version;
}

std::optional<base::DateTime> Cache::GetLastAccessTime(const std::string& entry) {
    struct stat status {};
    if (stat(GetAbsoluteDataPath(entry).c_str(), &status) != 0) return std::nullopt;
    return base::DateTime::FromUnixSeconds(static_cast<double>(status.st_atime));
}

// Returns a finished list, so a caller can delete entries without disturbing the directory walk.
std::vector<std::string> Cache::GetFilesInDirectory(std::string_view folder) {
    std::vector<std::string> entries;
    const fs::path root = Absolute(folder);
    std::error_code error;
    // With error codes in place of exceptions, a missing folder gives an empty list, and an error
    // on the way ends the walk with what was found so far.
    for (fs::recursive_directory_iterator file(root, error); !error && file != end(file); file.increment(error)) {
        std::string entry = folder / file->path().lexically_relative(root);
        if (!entry.ends_with(META_EXTENSION)) continue;
        entry.resize(entry.size() - META_EXTENSION.size());
        if (ReadFileMeta(entry)) entries.push_back(std::move(entry));
    }
    return entries;
}

void Cache::Store(const std::string& downloadedFile, const std::string& entry, const AssetMetadata& meta) {
    if (!FileUtility::FileExists(downloadedFile, FOLDER)) {
        throw base::Error("Meta file cannot be created for non existing file: \"{}\".", downloadedFile);
    }
    // Asked before the new meta file is in place, since afterwards the entry would lead to the new
    // name.
    const std::string oldData = GetDataPath(entry);
    const std::string newData = entry + meta.fileExtension;
    // The meta file takes its place last, so that it never promises a version that is not there.
    device::AtomicFile metaFile(Absolute(MetaPath(entry)));
    metaFile.Append(Json::SerializeToString(meta));
    fs::rename(Absolute(downloadedFile), Absolute(newData));
    metaFile.Commit();
    // When ".png" replaces ".jpg", the old file would stay behind unnoticed. With equal names the
    // rename has already replaced it, and removing it would delete the new data.
    if (oldData != newData) Remove(oldData);
}

void Cache::MoveFile(const std::string& from, const std::string& to) {
    const std::optional<AssetMetadata> meta = ContainsFile(from) ? ReadFileMeta(from) : std::nullopt;
    // Moving an entry onto itself has to stop here, before its meta file is removed.
    if (!meta || from == to) return;
    // By way of a third name, because a variant's folder may have to take the very name of the file.
    const std::string moving = from + ".moving";
    // Needs the meta file for the extension, so it comes before that file's removal.
    fs::rename(GetAbsoluteDataPath(from), Absolute(moving));
    Remove(MetaPath(from));
    Store(moving, to, *meta);
    // The intermediate file lay in the same folder until Store took it, so the folder can be empty
    // only now.
    DeleteEmptyParentDirectories(from);
}

void Cache::DeleteFile(const std::string& entry, bool deleteEmptyParentDirectories) {
    // The data file's name is worked out while the meta file still exists. That file then goes
    // first, so an interruption leaves data that counts as absent.
    const std::string data = GetDataPath(entry);
    Remove(MetaPath(entry));
    Remove(data);
    if (deleteEmptyParentDirectories) DeleteEmptyParentDirectories(entry);
}

void Cache::DeleteEmptyParentDirectories(const std::string& entry) {
    std::error_code error;
    // From "AssetBundles/map/hd" it tries "AssetBundles/map", then "AssetBundles", and stops at
    // the first folder that stays. The relative path runs out before the persistent data folder
    // itself is reached.
    for (fs::path folder = fs::path(entry).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        // Only an empty folder can be removed.
        if (!FileUtility::DirectoryExists(folder, FOLDER) || !fs::remove(Absolute(folder), error)) return;
    }
}

}  // namespace Tessel::Assets
