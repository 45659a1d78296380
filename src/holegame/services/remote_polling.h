#pragma once

#include "base/log.h"
#include "framework/services/remote_config_manager.h"
#include "framework/timing/invoker.h"

/// Runs `action` now if the remote configuration is ready, else whenever it becomes so.
inline void WhenRemoteConfigIsReady(const base::Object* owner, const base::Action<>& action) {
    using QALRemoteConfig::RemoteConfigManager;
    if (RemoteConfigManager::IsRemoteConfigReady()) return action();
    RemoteConfigManager::onRemoteConfigFetched.Add(owner, action);
}

/// Stores a remote value, or `fallback`, in `value`, and again every second until the key is there or `owner` is gone.
/// A value that `isSensible` refuses counts as the fallback.
template <class T>
void PollRemoteValue(const base::Object* owner, const std::string& key, T fallback, T& value,
                     bool (*isSensible)(T) = nullptr) {
    const auto answer = QALRemoteConfig::RemoteConfigManager::GetParameter(key, fallback);
    value = answer.value;
    if (isSensible && !isSensible(value)) {
        base::LogWarning("The remote value {} of {} is out of bounds; {} is used", value, key, fallback);
        value = fallback;
    }
    if (answer.found) return;
    QAL::CInvoker::InvokeDelayed(
        base::WhileAlive(owner, [=, &value] { PollRemoteValue(owner, key, fallback, value, isSensible); }), 1);
}
