/*
 * Reads typed values from the texts of the Firebase remote configuration and announces when they
 * are ready. `Init` leads to `RemoteConfigFetched`, directly or through the service's event. A
 * typed read looks up the text, parses it and falls back to the caller's default.
 */
#include "framework/services/remote_config_manager.h"

#include "base/text/number_text.h"
#include "framework/services/when_service_exists.h"
#include "service_layer/services/remote_config/i_firebase_remote_config_service.h"

namespace QALRemoteConfig {

using Service = Tessel::IFirebaseRemoteConfigService;

void RemoteConfigManager::Init() {
    QAL::WhenServiceExists<Service>([](Service& service) {
        if (service.IsRemoteConfigInitialized()) {
            RemoteConfigFetched();
        } else {
            service.FirebaseRemoteConfigInitializedSuccessful.Add(&RemoteConfigFetched);
        }
    });
}

bool RemoteConfigManager::IsRemoteConfigReady() {
    // The flag is never cleared once set, so the service itself is asked as well.
    if (!isFirebaseRemoteConfigReady) return false;
    const auto service = Tessel::Core::GetService<Service>();
    return service && service->IsRemoteConfigInitialized();
}

Parameter<std::optional<std::string>> RemoteConfigManager::GetRemoteParameter(std::string_view key) {
    if (!IsRemoteConfigReady()) return {false, ""};
    const std::string* text = Tessel::Core::GetService<Service>()->RemoteConfig().Find(key);
    if (!text) return {};
    return {true, *text};
}

template <class T>
    requires std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float>
Parameter<T> RemoteConfigManager::GetParameter(std::string_view key, T defaultValue) {
    const auto [found, text] = GetRemoteParameter(key);
    // The server writes one text for all devices, so the device's culture has no say.
    const std::optional<T> value = text ? base::TryParse<T>(*text) : std::nullopt;
    // For a default of 60, the text "30" gives {true, 30}, "abc" gives {true, 60} and a missing
    // key {false, 60}. The finite test matters for floats, where a parsed infinity or NaN would
    // upset later comparisons.
    return {found, value && std::isfinite(static_cast<double>(*value)) ? *value : defaultValue};
}

// The template's body is in this source file, so other files can link to these three
// instantiations alone.
template Parameter<bool> RemoteConfigManager::GetParameter(std::string_view, bool);
template Parameter<int> RemoteConfigManager::GetParameter(std::string_view, int);
template Parameter<float> RemoteConfigManager::GetParameter(std::string_view, float);

Parameter<std::string> RemoteConfigManager::GetParameter(std::string_view key, std::string_view defaultValue) {
    const auto [found, text] = GetRemoteParameter(key);
    return {found, text && !text->empty() ? *text : std::string(defaultValue)};
}

void RemoteConfigManager::RemoteConfigFetched() {
    // Set before the event, so that subscribers who read parameters are not told that the
    // configuration is unready.
    isFirebaseRemoteConfigReady = true;
    onRemoteConfigFetched.Raise();
}

void RemoteConfigManager::RemoveFetchedCallback() {
    if (const auto service = Tessel::Core::GetService<Service>()) {
        service->FirebaseRemoteConfigInitializedSuccessful.Remove(&RemoteConfigFetched);
    }
}

}  // namespace QALRemoteConfig
