#include "service_layer/services/remote_config/firebase_remote_config_handler.h"

#include "service_layer/config/config.h"
#include "service_layer/config/config_tools.h"
#include "service_layer/core/core.h"
#include "service_layer/core/services_facade_config_node.h"
#include "service_layer/log/log.h"
#include "service_layer/services/analytics/firebase.h"

namespace Tessel {

void FirebaseRemoteConfigConfigNode::Describe(base::TypeBuilder<FirebaseRemoteConfigConfigNode>& type) {
    using Node = FirebaseRemoteConfigConfigNode;
    type.Base<ConfigNode>()
        .Field("remoteConfigEditorMode", &Node::remoteConfigEditorMode)
        .Field("appId", &Node::appId)
        .Field("apiKey", &Node::apiKey)
        .Field("projectId", &Node::projectId)
        .Field("coreDiffKey", &Node::coreDiffKey);
}

void FirebaseRemoteConfigHandler::Initialize(base::Action<> configDownloadedCallback) {
    _coreConfigPatchingCompletedCallback = std::move(configDownloadedCallback);
    _coreDiffKey = Core::Config()->GetOwnNode<FirebaseRemoteConfigConfigNode>()->coreDiffKey;
    const bool isAwaited = Core::Config()->GetOwnNode<ServicesFacadeConfigNode>()->waitForRemoteConfig;

    if (_coreDiffKey.empty()) {
        const char* problem =
            "Core remote config key is empty in Firebase Remote Config Config Node. Cannot download remote diff.";
        if (isAwaited) throw base::Error(problem);
        Log::Warning(problem);
        base::RunOnce(_coreConfigPatchingCompletedCallback);
    } else if (isAwaited) {
        Log::Info("Waiting for config.");
        FirebaseWrapper::Firebase().Initialize();
        // After a start that failed the backend is ready already, and would not say so again.
        if (_backend.IsInitialized()) return StartFetch();
        _backend.FirebaseRemoteConfigInitializedSuccessful.Add(this, &FirebaseRemoteConfigHandler::StartFetch);
        _backend.Initialize();
    } else if (Core::IsInitialized()) {
        StartFetch();
    } else {
        Core::InitializationSucceeded.Add(this, &FirebaseRemoteConfigHandler::StartFetch);
    }
}

void FirebaseRemoteConfigHandler::Deinitialize(base::Action<> callback) {
    Unsubscribe();
    base::RunOnce(callback);
}

void FirebaseRemoteConfigHandler::StartFetch() {
    Unsubscribe();
    _backend.RemoteConfigLoadingSucceeded.Add(this, &FirebaseRemoteConfigHandler::OnLoadingSucceeded);
    _backend.RemoteConfigLoadingFailed.Add(this, &FirebaseRemoteConfigHandler::OnLoadingFailed);
    Log::Info("Fetching remote config.");
    _backend.FetchRemoteConfig();
}

void FirebaseRemoteConfigHandler::OnLoadingSucceeded(const sdk::RemoteValues& values) {
    Unsubscribe();
    if (const std::string* diff = values.Find(_coreDiffKey)) {
        // No patch may keep a waiting start from going on.
        base::Guarded("applying the remote patch", this, [diff] {
            ApplyPatchFromRemoteConfig(*diff);
            Log::Info("Core Config patched with remote diff from Firebase Remote Config.");
        });
    } else {
        Log::Warning("Cannot apply remote diff from Firebase Remote Config. No Core Config diff with key: " +
                     _coreDiffKey);
    }
    base::RunOnce(_coreConfigPatchingCompletedCallback);
}

void FirebaseRemoteConfigHandler::OnLoadingFailed() {
    Unsubscribe();
    Log::Error("Downloading Firebase Remote Config failed.");
    base::RunOnce(_coreConfigPatchingCompletedCallback);
}

void FirebaseRemoteConfigHandler::ApplyPatchFromRemoteConfig(std::string_view diff) {
    if (!diff.empty()) ConfigTools::ApplyPatch(diff, true);
}

void FirebaseRemoteConfigHandler::Unsubscribe() {
    Core::InitializationSucceeded.RemoveAll(this);
    _backend.FirebaseRemoteConfigInitializedSuccessful.RemoveAll(this);
    _backend.RemoteConfigLoadingSucceeded.RemoveAll(this);
    _backend.RemoteConfigLoadingFailed.RemoveAll(this);
}

}  // namespace Tessel
