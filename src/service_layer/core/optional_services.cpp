/*
 * Describes the optional service interfaces to reflection. `DescribeConfigurable` bases each one
 * on `ICoreService` and attaches a configuration path with a fallback class name, which the
 * start-up reads to choose the implementation. `ESSENTIAL_SERVICE` adds the flag that lets a
 * failed service fail the whole start.
 */
#include "service_layer/core/optional_services.h"

#include "service_layer/core/service_attributes.h"

namespace Tessel {

void IStateService::Describe(base::TypeBuilder<IStateService>& type) {
    // The key is only the last part of the path: the class name is looked up under
    // "servicesFacade/servicesConfig/stateServiceType".
    DescribeConfigurable(type, "stateServiceType", "Tessel.States.StateService").Attribute(ESSENTIAL_SERVICE);
}

void IUIService::Describe(base::TypeBuilder<IUIService>& type) {
    DescribeConfigurable(type, "uiModuleType", "Tessel.UI.UIService").Attribute(ESSENTIAL_SERVICE);
}

void IPluginsService::Describe(base::TypeBuilder<IPluginsService>& type) {
    // Carries no `ESSENTIAL_SERVICE`, so the description does not tie the start to this service.
    // `PluginsRemoteConfigHandler` likewise accepts that it is absent.
    DescribeConfigurable(type, "pluginsServiceType", "Tessel.TestPlugins.TestPluginsService");
}

void IDateTimeProviderService::Describe(base::TypeBuilder<IDateTimeProviderService>& type) {
    DescribeConfigurable(type, "dateTimeServiceType", "");
}

void IStoreService::Describe(base::TypeBuilder<IStoreService>& type) {
    DescribeConfigurable(type, "storeServiceType", "OstrelStore.StoreService").Attribute(ESSENTIAL_SERVICE);
}

void ILocalizationService::Describe(base::TypeBuilder<ILocalizationService>& type) {
    DescribeConfigurable(type, "localizationServiceType", "Tessel.Localization.LocalizationService")
        .Attribute(ESSENTIAL_SERVICE);
}

void IAudioService::Describe(base::TypeBuilder<IAudioService>& type) {
    DescribeConfigurable(type, "audioServiceType", "Tessel.Audio.AudioService").Attribute(ESSENTIAL_SERVICE);
}

void IAdvertsService::Describe(base::TypeBuilder<IAdvertsService>& type) {
    DescribeConfigurable(type, "advertsServiceType", "Tessel.Advertisements.AdvertsService")
        .Attribute(ESSENTIAL_SERVICE);
}

void IDataService::Describe(base::TypeBuilder<IDataService>& type) {
    DescribeConfigurable(type, "dataServiceType", "Tessel.Data.DataService").Attribute(ESSENTIAL_SERVICE);
}

}  // namespace Tessel
