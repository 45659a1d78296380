#pragma once

#include "sdk/remote_config.h"

namespace Tessel {

/// The remote-configuration backend, which the service and the start-up handler share.
class IFirebaseRemoteConfig : public base::Object {
public:
    static void Describe(base::TypeBuilder<IFirebaseRemoteConfig>& type);

    virtual bool IsInitialized() const = 0;
    bool IsRemoteConfigInitialized() const { return IsInitialized(); }
    bool IsRemoteConfigLoaded() const { return !RemoteConfig().empty(); }
    /// Always the same map, refilled by each successful fetch.
    virtual const sdk::RemoteValues& RemoteConfig() const = 0;

    /// Ends in one of the two loading events.
    virtual void FetchRemoteConfig() = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;

    base::Event<> FirebaseRemoteConfigInitializedSuccessful;
    base::Event<const sdk::RemoteValues&> RemoteConfigLoadingSucceeded;
    base::Event<> RemoteConfigLoadingFailed;
};

class AndroidFirebaseRemoteConfig : public IFirebaseRemoteConfig {
public:
    static constexpr int64_t MINIMUM_FETCH_INTERVAL = 3600;  ///< Seconds.

    bool IsInitialized() const override { return _isInitialized; }
    const sdk::RemoteValues& RemoteConfig() const override { return _remoteConfig; }
    void FetchRemoteConfig() override;
    void Initialize() override;
    void Deinitialize() override { _isInitialized = false; }

private:
    void OnInitializeSucceeded();
    void OnFetchSucceeded();
    void OnFetchFailed();
    void ReportFailure();

    sdk::RemoteValues _remoteConfig;
    bool _isInitialized = false;
};

/// Holds the one backend, which is made at the first use.
class FirebaseRemoteConfigWrapper {
public:
    static IFirebaseRemoteConfig& FirebaseRemoteConfig();
    static void Release() { _backend = nullptr; }

private:
    static inline base::Shared<IFirebaseRemoteConfig> _backend;
};

}  // namespace Tessel
