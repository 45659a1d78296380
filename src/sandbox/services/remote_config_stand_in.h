#pragma once

#include "sandbox/sandbox_settings.h"

namespace sandbox {

/// Serves the map `remote` of the settings.
class RemoteConfigStandIn : public StandIn, public sdk::IRemoteConfig {
public:
    explicit RemoteConfigStandIn(const SandboxSettings& settings);

    void SetListener(Listener listener) override { _listener = std::move(listener); }
    void Initialize(int64_t minimumFetchIntervalSeconds) override;
    /// Each call gets an answer of its own. One that comes too early waits for the initialisation.
    void Fetch() override;
    sdk::RemoteValues GetConfigEntries() override;

private:
    void AnswerFetch();

    const SandboxSettings& _settings;
    Listener _listener;
    sdk::RemoteValues _fetched;
    bool _isReady = false;
    int _earlyFetches = 0;
};

}  // namespace sandbox
