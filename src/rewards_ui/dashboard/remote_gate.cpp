/*
 * Looks up remote parameters for the rewards screens and interprets their text. Read and IsReady
 * ask the same source in the same order, the settings' handler first, so readiness speaks for the
 * values that Read returns. No state is kept here.
 */
#include "rewards_ui/dashboard/remote_gate.h"

#include "base/text/strings.h"
#include "device/system_info.h"
#include "framework/services/remote_config_manager.h"
#include "rewards/settings/tavra_settings.h"

namespace TavraSDK::UI {

// Without a handler in the settings, the game's own remote configuration answers, which is what the host's handler
// reads as well.
std::pair<bool, std::string> RemoteGate::Read(const std::string& key) {
    if (const auto settings = Settings::TavraSettings::instance()) {
        if (const auto handler = settings->firebaseManager.GetInstance()) return handler->GetRemoteParameter(key);
    }
    const auto parameter = QALRemoteConfig::RemoteConfigManager::GetRemoteParameter(key);
    // A parameter that is found but has no value counts as not found.
    if (!parameter.found || !parameter.value) return {false, ""};
    return {true, *parameter.value};
}

bool RemoteGate::IsReady() {
    if (const auto settings = Settings::TavraSettings::instance()) {
        if (const auto handler = settings->firebaseManager.GetInstance()) return handler->IsRemoteConfigReady();
    }
    return QALRemoteConfig::RemoteConfigManager::IsRemoteConfigReady();
}

bool RemoteGate::ReadsTrue(std::string_view value) { return base::ToLower(value) == "true"; }

bool RemoteGate::IsUnderReview(const std::string& reviewedVersion) {
    // A text without a dot, such as "23", gives false before any version is compared.
    return base::Contains(reviewedVersion, ".") && device::Application::isVersionAtLeast(reviewedVersion);
}

}  // namespace TavraSDK::UI
