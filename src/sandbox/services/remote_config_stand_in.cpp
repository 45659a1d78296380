/*
 * Serves remote configuration from the settings. Fetches made before the start has succeeded are
 * only counted, and the start then answers each of them. A successful fetch copies the values into
 * `_fetched`, which GetConfigEntries returns.
 */
#include "sandbox/services/remote_config_stand_in.h"

namespace sandbox {
namespace {

/// Takes a copy, because a listener may replace itself.
void Notify(base::Action<> listener) { base::RunOnce(listener); }

}  // namespace

RemoteConfigStandIn::RemoteConfigStandIn(const SandboxSettings& settings)
    : StandIn("remoteConfig"), _settings(settings) {
    sdk::Provide<IRemoteConfig>(this);
}

void RemoteConfigStandIn::Initialize(int64_t minimumFetchIntervalSeconds) {
    Record("initialize", {{"minimumFetchInterval", minimumFetchIntervalSeconds}});
    const auto succeed = [this] {
        _isReady = true;
        // Two early fetches get two answers. AnswerFetch only schedules them for a later frame, so
        // the listener hears of the start before any of their results.
        for (; _earlyFetches > 0; --_earlyFetches) AnswerFetch();
        Notify(_listener.initializeSucceeded);
    };
    // The service has no way to report a start that failed.
    Answer(_settings.remoteConfig.start, succeed, nullptr);
}

void RemoteConfigStandIn::Fetch() {
    Record("fetch");
    if (_isReady) {
        AnswerFetch();
    } else {
        ++_earlyFetches;
    }
}

void RemoteConfigStandIn::AnswerFetch() {
    const auto succeed = [this] {
        // Takes a snapshot when the answer runs. Later changes to `remote` stay unseen until
        // another fetch succeeds, and a failed fetch keeps the previous values.
        _fetched = _settings.remote;
        Notify(_listener.fetchSucceeded);
    };
    Answer(_settings.remoteConfig.fetch, succeed, [this] { Notify(_listener.fetchFailed); });
}

sdk::RemoteValues RemoteConfigStandIn::GetConfigEntries() {
    Record("getConfigEntries");
    if (_settings.remoteConfig.unreadable) throw base::Error("The test remote configuration was told to be unreadable");
    return _fetched;
}

}  // namespace sandbox
