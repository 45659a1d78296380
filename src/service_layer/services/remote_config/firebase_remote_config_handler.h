#pragma once

#include "service_layer/core/remote_config_handler.h"
#include "service_layer/services/remote_config/firebase_remote_config.h"

namespace Tessel {

enum class RemoteConfigEditorMode { Disabled, UseAndroidConfiguration, UseWebglConfiguration };

class FirebaseRemoteConfigConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "core_firebaseRemoteConfig";

    static void Describe(base::TypeBuilder<FirebaseRemoteConfigConfigNode>& type);

    std::string Key() const override { return CONFIG_KEY; }

    // For an editor. The game does not read them.
    RemoteConfigEditorMode remoteConfigEditorMode = RemoteConfigEditorMode::Disabled;
    std::string appId;
    std::string apiKey;
    std::string projectId;

    std::string coreDiffKey = "CORE_CONFIG_DIFF";  ///< The remote key whose value is the patch.
};

/// Fetches the remote values once at start, and applies the configuration's patch among them for good.
class FirebaseRemoteConfigHandler : public IRemoteConfigHandler {
public:
    bool IsAwaitable() const override { return true; }
    void Initialize(base::Action<> configDownloadedCallback) override;
    void Deinitialize(base::Action<> callback) override;

    /// An empty diff leaves the stored patch in force.
    static void ApplyPatchFromRemoteConfig(std::string_view diff);

private:
    void StartFetch();
    void OnLoadingSucceeded(const sdk::RemoteValues& values);
    void OnLoadingFailed();
    void Unsubscribe();

    IFirebaseRemoteConfig& _backend = FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
    std::string _coreDiffKey;
    base::Action<> _coreConfigPatchingCompletedCallback;
};

}  // namespace Tessel
