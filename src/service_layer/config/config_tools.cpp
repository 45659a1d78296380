/*
 * Builds the configuration from packaged text and keeps at most one remote patch on top of it
 * across launches. Loading reads the text, parses it and reapplies the stored patch if it was made
 * for the same package. ApplyPatch works out which packaged values the new patch hides, stores
 * them as a counter-patch, and then undoes the old patch and merges the new one. Two files and two
 * preferences hold this state and have to change together.
 */
#include "service_layer/config/config_tools.h"

#include <system_error>

#include "device/files.h"
#include "device/gzip.h"
#include "device/preferences.h"
#include "engine/assets/assets.h"
#include "service_layer/config/config.h"
#include "service_layer/config/config_hash.h"
#include "service_layer/core/core.h"
#include "service_layer/json/json_parser.h"
#include "service_layer/json/json_property.h"
#include "service_layer/log/log.h"
#include "service_layer/util/cryptography_utility.h"

namespace Tessel {
namespace {

using base::Shared;
using device::Preferences;

constexpr std::string_view PATCH_FILE = ConfigTools::LAST_PATCH_FILENAME;
constexpr std::string_view COUNTER_PATCH_FILE = ConfigTools::LAST_COUNTER_PATCH_FILENAME;
constexpr TargetDirectory PATCH_FOLDER = ConfigTools::CONFIG_TARGET_DIRECTORY;

// What LoadConfig shares between its callers; empty until the first load and after
// ResetConfigCache.
Shared<Config> lastLoadedConfig;

std::optional<std::string> ReadResource(std::string_view pathWithExtension) {
    // Resources are looked up without their extension: "Core/config.json" becomes "Core/config".
    return engine::Assets::ReadResource(pathWithExtension.substr(0, pathWithExtension.rfind('.')));
}

// Prefers the plain text and turns to the compressed copy only when that is missing or empty.
std::optional<std::string> ReadPackagedText() {
    if (auto text = ReadResource(ConfigTools::RELATIVE_CONFIG_PATH); text && !text->empty()) {
        Log::Info("Loaded local config.");
        return text;
    }
    const auto compressed = ReadResource(ConfigTools::RELATIVE_COMPRESSED_CONFIG_PATH);
    if (!compressed || compressed->empty()) {
        Log::Warning(compressed ? "Local config is empty" : "Local config not found");
        return std::nullopt;
    }
    std::string text = device::Gunzip(*compressed);
    Log::Info("Loaded local config from compressed file.");
    return text;
}

bool HasStoredPatch() { return FileUtility::FileExists(PATCH_FILE, PATCH_FOLDER); }

/// False once an update of the game has brought another configuration.
bool DoesStoredPatchFit() {
    return Preferences::GetString(ConfigTools::PATCHED_CONFIG_HASH_KEY) == ConfigTools::GetConfigHash();
}

// The records go along with the files, because ApplyPatch takes a matching ID and an existing file
// to mean that the patch is in force.
void DiscardStoredPatch() {
    Preferences::SetString(ConfigTools::PATCHED_CONFIG_HASH_KEY, "");
    Preferences::SetString(ConfigTools::LAST_PATCH_ID_KEY, "");
    FileUtility::DeleteFile(PATCH_FILE, PATCH_FOLDER);
    FileUtility::DeleteFile(COUNTER_PATCH_FILE, PATCH_FOLDER);
}

void ReapplyStoredPatch(Config& config) {
    if (!HasStoredPatch()) return;
    if (!DoesStoredPatchFit()) return DiscardStoredPatch();
    try {
        const std::string text = FileUtility::ReadTextFile(PATCH_FILE, PATCH_FOLDER).value_or("");
        config.Update(*JsonParser::ParseJsonToPropertyTree(text));
    } catch (const std::runtime_error& error) {
        Log::WarningFormat("The stored config patch is damaged and has been discarded. {0}", error.what());
        DiscardStoredPatch();
    }
}

/// The two files belong together, so neither is replaced until both are written, and only then do they count.
void StorePatch(std::string_view patchText, const PropertyTree& counterPatch) {
    try {
        device::AtomicFile counterFile(FileUtility::GetGlobalPathToFile(COUNTER_PATCH_FILE, PATCH_FOLDER));
        device::AtomicFile patchFile(FileUtility::GetGlobalPathToFile(PATCH_FILE, PATCH_FOLDER));
        counterFile.Append(JsonParser::GetJsonFromPropertyTree(counterPatch));
        patchFile.Append(patchText);
        counterFile.Commit();
        patchFile.Commit();
    } catch (const std::system_error&) {
        // The caller goes on to merge the patch, so it holds for this run even though it was not
        // kept.
        return Log::Error("Could not save patch on the disk because of I/O Exception");
    }
    Preferences::SetString(ConfigTools::LAST_PATCH_ID_KEY, ConfigTools::GetChecksum(patchText));
    Preferences::SetString(ConfigTools::PATCHED_CONFIG_HASH_KEY, ConfigTools::GetConfigHash());
}

// Example: the package has a=1 and b=2, the stored patch set a=5, and its counter-patch holds a=1.
// A new patch b=7 stores the counter-patch b=2. The merge below then becomes a=1, b=7, which
// undoes the old patch and applies the new one.
void ReplaceStoredPatch(Config& config, std::string_view patchText, bool permanent) {
    // Parsed before anything changes, so malformed text leaves the configuration and the stored
    // files as they were.
    const Shared<PropertyTree> patch = JsonParser::ParseJsonToPropertyTree(patchText);
    std::string counterText;
    if (HasStoredPatch() && DoesStoredPatchFit()) {
        counterText = FileUtility::ReadTextFile(COUNTER_PATCH_FILE, PATCH_FOLDER).value_or("");
        // Without the counter-patch, the old patch's values would stay in the configuration and be
        // taken for packaged ones.
        if (counterText.empty()) {
            return Log::Error("Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
        }
    }
    const Shared<PropertyTree> counter = JsonParser::ParseJsonToPropertyTree(counterText);
    // Has to run before the merges below, while `counter` and `config` still hold the values from
    // before the new patch.
    if (permanent) StorePatch(patchText, *ConfigTools::ThreeWayMerge(patch.get(), counter.get(), &config));

    // In one merge, what only the old patch named goes back to its packaged value and the new values come in.
    counter->Update(*patch);
    config.Update(*counter);
}

}  // namespace

Shared<Config> ConfigTools::LoadConfig(bool forceReload) {
    // Setting the log up loads the configuration too. Left to our first message, that would make a second one.
    Log::IsCreated();
    if (forceReload || !lastLoadedConfig) lastLoadedConfig = LoadConfigFromFile();
    return lastLoadedConfig;
}

Shared<Config> ConfigTools::LoadConfigFromFile() { return LoadConfigFromText(LoadConfigText()); }

Shared<Config> ConfigTools::LoadConfigFromText(const std::optional<std::string>& text) {
    // No text gives an empty configuration, without the stored patch.
    if (!text) return base::MakeShared<Config>();
    try {
        auto config = base::MakeShared<Config>(*JsonParser::ParseJsonToPropertyTree(*text));
        ReapplyStoredPatch(*config);
        return config;
    } catch (const InvalidJsonFormatException&) {
        Log::Error("Corrupted config file. Check config.json.");
        throw;
    }
}

std::optional<std::string> ConfigTools::LoadConfigText(bool checkStreamingAssets) {
    if (checkStreamingAssets) {
        // This text is returned as it is, without a hash check, so `_isConfigFileUnchanged` keeps
        // its earlier value.
        if (auto text = FileUtility::ReadTextFile(RELATIVE_CONFIG_PATH, TargetDirectory::StreamingAssets)) return text;
    }
    const std::optional<std::string> text = ReadPackagedText();
    if (!text) return std::nullopt;
    // The hash is that of the text as packaged, so it is checked before a byte order mark is
    // removed.
    _isConfigFileUnchanged = ValidateHash(*text);
    return FileUtility::WithoutByteOrderMark(*text);
}

void ConfigTools::ResetConfigCache() { lastLoadedConfig = nullptr; }

void ConfigTools::ApplyPatch(std::string_view patchText, bool permanent) {
    const Shared<Config> config = Core::Config();
    // The ID is a checksum of the raw text, so the same patch with different spacing counts as
    // new.
    if (Preferences::GetString(LAST_PATCH_ID_KEY) == GetChecksum(patchText) && HasStoredPatch()) {
        return Log::Info("New patch is identical to currently applied one");
    }
    try {
        ReplaceStoredPatch(*config, patchText, permanent);
    } catch (const InvalidJsonFormatException& error) {
        Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}", error.what());
    }
}

// Only the keys of `source` matter, never its values. With keys a, b and c, a=1 in `first`, and
// a=5 and b=2 in `second`, the result is a=1, b=2 and c=null.
Shared<PropertyTree> ConfigTools::ThreeWayMerge(const PropertyTree* source, const PropertyTree* first,
                                                const PropertyTree* second) {
    auto result = base::MakeShared<PropertyTree>();
    if (!source) return result;
    const auto null = [] {
        return Shared<PropertyTree::Property>(
            base::MakeShared<JsonProperty>(JsonProperty::NULL_TEXT, JsonObjectType::Null));
    };

    for (const auto& [key, child] : source->PropertyTrees()) {
        const Shared<PropertyTree> inFirst = first ? first->GetPropertyTree(key) : nullptr;
        // A null in `first` says that the package has no such tree: the one in `second` came with the last patch.
        const bool isKnownAbsent = first && !inFirst && first->GetProperty(key);
        const Shared<PropertyTree> inSecond = second && !isKnownAbsent ? second->GetPropertyTree(key) : nullptr;
        if (inFirst || inSecond) {
            result->AddPropertyTree(key, ThreeWayMerge(child.get(), inFirst.get(), inSecond.get()));
        } else {
            result->AddProperty(key, null());
        }
    }
    for (const auto& [key, ignored] : source->Properties()) {
        // A null stored in `first` is still a property that was found, so it wins over `second`. A
        // value that only the last patch brought in is thus not recorded as packaged.
        Shared<PropertyTree::Property> property = first ? first->GetProperty(key) : nullptr;
        if (!property && second) property = second->GetProperty(key);
        result->AddProperty(key, property ? property : null());
    }
    return result;
}

std::string ConfigTools::GetConfigHash() { return Data::Config::ConfigHash::HashValue; }

std::string ConfigTools::GetChecksum(std::string_view text) { return CryptographyUtility::MD5(text); }

}  // namespace Tessel
