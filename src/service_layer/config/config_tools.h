#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "service_layer/util/file_utility.h"

namespace Tessel {

class Config;
class PropertyTree;

/// Loads the packaged configuration and applies remote patches to it. The last permanent patch is kept on the device
/// with a counter-patch that undoes it, so that the next one replaces it instead of piling on it.
class ConfigTools {
public:
    static constexpr std::string_view RELATIVE_CONFIG_PATH = "Core/config.json";
    static constexpr std::string_view RELATIVE_COMPRESSED_CONFIG_PATH = "Core/compressed_config.bytes";
    static constexpr std::string_view LAST_PATCH_FILENAME = "lastPatch.json";
    static constexpr std::string_view LAST_COUNTER_PATCH_FILENAME = "lastCounterPatch.json";
    static constexpr std::string_view PATCHED_CONFIG_HASH_KEY = "Core_PatchedConfigHash";
    static constexpr std::string_view LAST_PATCH_ID_KEY = "Core_LastPatchId";
    static constexpr TargetDirectory CONFIG_TARGET_DIRECTORY = TargetDirectory::PersistentDataPath;

    /// The same object at every call, unless a reload is forced.
    static base::Shared<Config> LoadConfig(bool forceReload = false);
    /// A configuration of its own.
    static base::Shared<Config> LoadConfigFromFile();
    /// The text as a configuration, with the stored patch when that still fits. Throws when the text is malformed.
    static base::Shared<Config> LoadConfigFromText(const std::optional<std::string>& text);
    static std::optional<std::string> LoadConfigText(bool checkStreamingAssets = false);
    static void ResetConfigCache();

    /// Merges a patch into `Core::Config` in place of the stored one. A permanent patch is stored in its turn.
    static void ApplyPatch(std::string_view patchText, bool permanent);
    /// For each key of `source`, the value in `first`, else that in `second`, else null. Any of them may be null.
    /// The result shares its values with them: write it out at once.
    static base::Shared<PropertyTree> ThreeWayMerge(const PropertyTree* source, const PropertyTree* first,
                                                    const PropertyTree* second);

    /// The hash that the packaged text had when the game was built.
    static std::string GetConfigHash();
    static std::string GetChecksum(std::string_view text);
    static bool ValidateHash(std::string_view text) { return GetChecksum(text) == GetConfigHash(); }
    /// Whether the text of the last load had that hash.
    static bool IsConfigFileUnchanged() { return _isConfigFileUnchanged; }
    /// The older name of `IsConfigFileUnchanged`.
    static bool IsHashValid() { return _isConfigFileUnchanged; }

private:
    static inline bool _isConfigFileUnchanged = false;
};

}  // namespace Tessel
