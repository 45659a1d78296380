#pragma once

#include "service_layer/config/config_node.h"

namespace Tessel {

/// Gets the remote patch for the configuration. "servicesFacade" names the class.
class IRemoteConfigHandler : public base::Object {
public:
    static void Describe(base::TypeBuilder<IRemoteConfigHandler>& type);

    /// Whether it can work before the services have started, so that they can wait for it.
    virtual bool IsAwaitable() const = 0;
    /// The callback may be empty.
    virtual void Initialize(base::Action<> configDownloadedCallback) = 0;
    virtual void Deinitialize(base::Action<> callback) = 0;
};

class PluginsRemoteHandlerConfig : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "PluginsRemoteHandlerConfig";

    static void Describe(base::TypeBuilder<PluginsRemoteHandlerConfig>& type);

    std::string Key() const override { return CONFIG_KEY; }

    std::string coreDiffKey = "CORE_CONFIG_DIFF";
};

/// Takes the patch from the plugins service's remote parameters. Without that service it does nothing.
class PluginsRemoteConfigHandler : public IRemoteConfigHandler {
public:
    bool IsAwaitable() const override { return false; }
    void Initialize(base::Action<> configDownloadedCallback) override;
    void Deinitialize(base::Action<> callback) override;

private:
    void OnCoreInitialized();
    void ApplyRemotePatch() const;

    std::string _coreDiffKey;
};

}  // namespace Tessel
