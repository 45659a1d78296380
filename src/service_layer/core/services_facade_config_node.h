#pragma once

#include "service_layer/config/config_node.h"

namespace Tessel {

/// The full names of the classes for the well-known services. An empty one means the default class.
struct ServicesConfig {
    static void Describe(base::TypeBuilder<ServicesConfig>& type);

    std::string assetsServiceType;
    std::string advertsServiceType;
    std::string audioServiceType;
    std::string dataServiceType;
    std::string localizationServiceType;
    std::string loggerConfiguratorServiceType;
    std::string pluginsServiceType;
    std::string stateServiceType;
    std::string storeServiceType;
    std::string dateTimeServiceType;
};

class ServicesFacadeConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "servicesFacade";

    static void Describe(base::TypeBuilder<ServicesFacadeConfigNode>& type);

    std::string Key() const override { return CONFIG_KEY; }

    bool initializeCoreAutomatically = true;
    std::string remoteConfigHandlerTypeName = "Tessel.PluginsRemoteConfigHandler";
    /// Holds the services back until the handler has applied the remote patch, or failed to get it.
    bool waitForRemoteConfig = false;
    ServicesConfig servicesConfig;
    /// The full names of classes whose failure is not to fail the start.
    std::vector<std::string> ignoredInitializationFailureTypes;
};

}  // namespace Tessel
