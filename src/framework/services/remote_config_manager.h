#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"

namespace QALRemoteConfig {

/// The answer to a read. A key that is there but does not parse is found, with the default as its value.
template <class T>
struct Parameter {
    bool found = false;
    T value{};
};

/// Typed reads of the remote configuration. None of them fails or waits: whoever needs a value that has not come yet
/// reads again later.
class RemoteConfigManager {
public:
    /// Becomes ready now, or when the service reports that it is.
    static void Init();
    static bool IsRemoteConfigReady();

    /// The text is empty before the configuration is ready, and absent for a key that it lacks.
    static Parameter<std::optional<std::string>> GetRemoteParameter(std::string_view key);

    /// `T` is `bool`, `int` or `float`, and is taken from the default: write `1.0f` for a float.
    template <class T>
        requires std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float>
    static Parameter<T> GetParameter(std::string_view key, T defaultValue);
    /// An empty text gives the default.
    static Parameter<std::string> GetParameter(std::string_view key, std::string_view defaultValue);

    static void RemoteConfigFetched();
    static void RemoveFetchedCallback();

    /// Raised on becoming ready. A later subscriber is not called: test `IsRemoteConfigReady` first.
    static inline base::Event<> onRemoteConfigFetched;

private:
    static inline bool isFirebaseRemoteConfigReady = false;
};

}  // namespace QALRemoteConfig
