/*
 * Maps the names used in the configuration to the members of the facade's node and of the service
 * table nested in it. Reflection reaches the members through these names, so a member that is not
 * listed here stays unknown to it.
 */
#include "service_layer/core/services_facade_config_node.h"

#include "base/reflection/type_builder.h"

namespace Tessel {

void ServicesConfig::Describe(base::TypeBuilder<ServicesConfig>& type) {
    // These names must equal the keys given to `DescribeConfigurable`: "audioServiceType" here is
    // the end of the path "servicesFacade/servicesConfig/audioServiceType". Changing one side
    // alone breaks the link.
    type.Field("assetsServiceType", &ServicesConfig::assetsServiceType)
        .Field("advertsServiceType", &ServicesConfig::advertsServiceType)
        .Field("audioServiceType", &ServicesConfig::audioServiceType)
        .Field("dataServiceType", &ServicesConfig::dataServiceType)
        .Field("localizationServiceType", &ServicesConfig::localizationServiceType)
        .Field("loggerConfiguratorServiceType", &ServicesConfig::loggerConfiguratorServiceType)
        .Field("pluginsServiceType", &ServicesConfig::pluginsServiceType)
        .Field("stateServiceType", &ServicesConfig::stateServiceType)
        .Field("storeServiceType", &ServicesConfig::storeServiceType)
        .Field("dateTimeServiceType", &ServicesConfig::dateTimeServiceType);
}

void ServicesFacadeConfigNode::Describe(base::TypeBuilder<ServicesFacadeConfigNode>& type) {
    // `Base` links the node to `ConfigNode`, which `ServicesConfig`, a plain nested struct, does
    // not need.
    type.Base<ConfigNode>()
        .Field("initializeCoreAutomatically", &ServicesFacadeConfigNode::initializeCoreAutomatically)
        .Field("remoteConfigHandlerTypeName", &ServicesFacadeConfigNode::remoteConfigHandlerTypeName)
        .Field("waitForRemoteConfig", &ServicesFacadeConfigNode::waitForRemoteConfig)
        .Field("servicesConfig", &ServicesFacadeConfigNode::servicesConfig)
        .Field("ignoredInitializationFailureTypes", &ServicesFacadeConfigNode::ignoredInitializationFailureTypes);
}

}  // namespace Tessel
