#pragma once

#include <filesystem>
#include <optional>

namespace Tessel::Engine {

/// The application's folders, in copies that other threads may read.
class Application {
public:
    static constexpr bool APPLICATION_IS_PLAYING = true;
    static constexpr bool IS_DEVELOPMENT_BUILD = false;
    /// The folder among the assets that holds files to be read as they are.
    static constexpr const char* STREAMING_ASSETS_FOLDER = "streaming";

    /// Takes the copies. Until then the device is asked each time.
    static void CacheRuntimeValues() { _cached = ReadFromDevice(); }
    static void ForgetRuntimeValues() { _cached.reset(); }

    /// The game always runs as a player does, also without a window.
    static bool IsBatchMode() { return false; }
    static std::filesystem::path DataPath() { return folders().data; }
    static std::filesystem::path PersistentDataPath() { return folders().persistentData; }
    static std::filesystem::path TemporaryCachePath() { return folders().temporaryCache; }
    static std::filesystem::path StreamingAssetsPath() { return DataPath() / STREAMING_ASSETS_FOLDER; }

private:
    struct Folders {
        std::filesystem::path data;
        std::filesystem::path persistentData;
        std::filesystem::path temporaryCache;
    };

    static Folders ReadFromDevice();
    static Folders folders() { return _cached ? *_cached : ReadFromDevice(); }

    static inline std::optional<Folders> _cached;
};

}  // namespace Tessel::Engine
