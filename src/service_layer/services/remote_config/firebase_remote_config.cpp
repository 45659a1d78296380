#include "service_layer/services/remote_config/firebase_remote_config.h"

#include "service_layer/core/single_implementation.h"
#include "service_layer/util/thread_utility.h"

namespace Tessel {
namespace {

constexpr const char* NAME = "AndroidFirebaseRemoteConfig";

}  // namespace

void IFirebaseRemoteConfig::Describe(base::TypeBuilder<IFirebaseRemoteConfig>& type) { type.Interface(); }

void AndroidFirebaseRemoteConfig::Initialize() {
    if (_isInitialized) return;
    const auto listen = [this](void (AndroidFirebaseRemoteConfig::*handler)()) {
        return ThreadUtility::OnMainThread(base::WhileAlive(this, std::bind_front(handler, this)));
    };
    auto& server = sdk::Get<sdk::IRemoteConfig>();
    server.SetListener({.initializeSucceeded = listen(&AndroidFirebaseRemoteConfig::OnInitializeSucceeded),
                        .fetchSucceeded = listen(&AndroidFirebaseRemoteConfig::OnFetchSucceeded),
                        .fetchFailed = listen(&AndroidFirebaseRemoteConfig::OnFetchFailed)});
    server.Initialize(MINIMUM_FETCH_INTERVAL);
}

void AndroidFirebaseRemoteConfig::FetchRemoteConfig() {
    Log::InfoFormat("{0} {1}.", NAME, "FetchRemoteConfig");
    sdk::Get<sdk::IRemoteConfig>().Fetch();
}

void AndroidFirebaseRemoteConfig::OnInitializeSucceeded() {
    _isInitialized = true;
    Log::InfoFormat("{0} {1}.", NAME, "OnFirebaseRemoteConfigInitializedSuccessful");
    FirebaseRemoteConfigInitializedSuccessful.Raise();
}

void AndroidFirebaseRemoteConfig::OnFetchSucceeded() {
    Log::InfoFormat("{0} {1}.", NAME, "OnFetchSucceeded");
    Log::InfoFormat("{0} {1}.", NAME, "GetRemoteConfigData");
    try {
        _remoteConfig = sdk::Get<sdk::IRemoteConfig>().GetConfigEntries();
    } catch (const std::exception& error) {
        Log::WarningFormat("Firebase Remote Config was reinitialized while fetching. Error: {0}", error.what());
        _remoteConfig.clear();
        return ReportFailure();
    }
    Log::InfoFormat("{0} {1}.", NAME, "OnFirebaseRemoteConfigFetchedSuccessful");
    RemoteConfigLoadingSucceeded.Raise(_remoteConfig);
}

void AndroidFirebaseRemoteConfig::OnFetchFailed() {
    Log::InfoFormat("{0} {1}.", NAME, "OnFetchFailed");
    ReportFailure();
}

void AndroidFirebaseRemoteConfig::ReportFailure() {
    Log::InfoFormat("{0} {1}.", NAME, "OnFirebaseRemoteConfigFetchFailed");
    RemoteConfigLoadingFailed.Raise();
}

IFirebaseRemoteConfig& FirebaseRemoteConfigWrapper::FirebaseRemoteConfig() {
    if (!_backend) _backend = CreateImplementation<IFirebaseRemoteConfig>("Firebase Remote Config");
    return *_backend;
}

}  // namespace Tessel
