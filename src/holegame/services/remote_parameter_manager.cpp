/*
 * Fills each listed parameter from the remote configuration. The first frame waits for the
 * configuration to be ready, then starts one poll per parameter, and other code finds a parameter
 * by its id through the static instance.
 */
#include "holegame/services/remote_parameter_manager.h"

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "holegame/services/remote_polling.h"

void RemoteParameterManager::Describe(base::TypeBuilder<RemoteParameterManager>& type) {
    type.Field("remoteParameters", &RemoteParameterManager::remoteParameters);
}

void RemoteParameterManager::RemoteParamterConfig::Describe(base::TypeBuilder<RemoteParamterConfig>& type) {
    using Self = RemoteParamterConfig;
    type.Field("id", &Self::id).Field("firebaseId", &Self::firebaseId).Field("configType", &Self::configType);
    type.Field("stringValue", &Self::stringValue).Field("floatValue", &Self::floatValue);
    type.Field("intValue", &Self::intValue).Field("boolValue", &Self::boolValue);
}

void RemoteParameterManager::RemoteParamterConfig::FetchValue() {
    // The same field goes in twice: by copy as the fallback and by reference as the target. The
    // copy keeps the authored default through all retries, although the field itself is
    // overwritten.
    const auto fetch = [this](auto& value) { PollRemoteValue(this, firebaseId, value, value); };
    switch (configType) {
        case ConfigType::STRING: return fetch(stringValue);
        case ConfigType::FLOAT: return fetch(floatValue);
        case ConfigType::BOOL: return fetch(boolValue);
        case ConfigType::INT: return fetch(intValue);
    }
}

base::Ref<RemoteParameterManager::RemoteParamterConfig> RemoteParameterManager::GetConfig(std::string_view id) {
    // A linear search in which the first of two equal ids wins. It goes through `instance`, so it
    // needs OnCreate to have run.
    const auto found = std::ranges::find(instance->remoteParameters, id, &RemoteParamterConfig::id);
    if (found != instance->remoteParameters.end()) return *found;
    base::LogError("Could not find a remote parameter with ID: {}", id);
    return nullptr;
}

void RemoteParameterManager::GetRemoteParameters() {
    for (const auto& parameter : remoteParameters) parameter->FetchValue();
}

void RemoteParameterManager::OnFirstFrame() {
    WhenRemoteConfigIsReady(this, [this] { GetRemoteParameters(); });
}
