/*
 * Fetches a configuration patch from the plugins service and applies it. `Initialize` only reads
 * the key and subscribes; the work begins once the core has started, and is then driven by the
 * events of the plugins service. `Deinitialize` takes back the subscriptions on both.
 */
#include "service_layer/core/remote_config_handler.h"

#include "service_layer/config/config.h"
#include "service_layer/config/config_tools.h"
#include "service_layer/core/core.h"
#include "service_layer/core/optional_services.h"

namespace Tessel {

void IRemoteConfigHandler::Describe(base::TypeBuilder<IRemoteConfigHandler>& type) { type.Interface(); }

void PluginsRemoteHandlerConfig::Describe(base::TypeBuilder<PluginsRemoteHandlerConfig>& type) {
    type.Base<ConfigNode>().Field("coreDiffKey", &PluginsRemoteHandlerConfig::coreDiffKey);
}

void PluginsRemoteConfigHandler::Initialize(base::Action<> configDownloadedCallback) {
    _coreDiffKey = Core::Config()->GetOwnNode<PluginsRemoteHandlerConfig>()->coreDiffKey;
    if (!_coreDiffKey.empty()) Core::InitializationSucceeded.Add(this, &PluginsRemoteConfigHandler::OnCoreInitialized);
    // Runs at once, with or without a key, so the callback does not mean that a patch has been
    // applied.
    base::RunOnce(configDownloadedCallback);
}

void PluginsRemoteConfigHandler::Deinitialize(base::Action<> callback) {
    Core::InitializationSucceeded.RemoveAll(this);
    if (const auto plugins = Core::Plugins()) {
        plugins->PluginsInitialized.RemoveAll(this);
        plugins->RemoteConfigDownloaded.RemoveAll(this);
    }
    base::RunOnce(callback);
}

void PluginsRemoteConfigHandler::OnCoreInitialized() {
    const auto plugins = Core::Plugins();
    if (!plugins) return;
    // Subscribed in both cases, so that a later download is applied even if the plugins were ready
    // before.
    plugins->RemoteConfigDownloaded.Add(this, &PluginsRemoteConfigHandler::ApplyRemotePatch);
    if (plugins->ArePluginsInitialized()) {
        ApplyRemotePatch();
    } else {
        plugins->PluginsInitialized.Add(this, &PluginsRemoteConfigHandler::ApplyRemotePatch);
    }
}

void PluginsRemoteConfigHandler::ApplyRemotePatch() const {
    // Relies on `OnCoreInitialized` having found the service. May run several times, once for each
    // event.
    const std::string patch = Core::Plugins()->GetRemoteParameter(_coreDiffKey);
    if (!patch.empty()) ConfigTools::ApplyPatch(patch, true);
}

}  // namespace Tessel
