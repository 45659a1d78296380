/*
 * Enters the layer's service interfaces, their implementations, the module types and some helper
 * types into the type registry, so that other code can find them by type. RegisterTypes is the
 * entry point and hands the services to RegisterServices before it adds the helpers. The code
 * consists of registration calls alone, and the position of a name matters in the two lists that
 * set the start order.
 */
#include "base/reflection/type_builder.h"
#include "service_layer/ads/tester_gui.h"
#include "service_layer/config/property_tree.h"
#include "service_layer/core/obsolete_services.h"
#include "service_layer/core/optional_services.h"
#include "service_layer/core/remote_config_handler.h"
#include "service_layer/log/logger_configurator_output_loader.h"
#include "service_layer/log/logger_output.h"
#include "service_layer/service_layer.h"
#include "service_layer/services/advertising_id/advertising_id_service.h"
#include "service_layer/services/advertising_id/advertising_identifier_consent_view.h"
#include "service_layer/services/analytics/android_firebase_crashlytics_service.h"
#include "service_layer/services/analytics/firebase_service.h"
#include "service_layer/services/app_links/app_links_service.h"
#include "service_layer/services/assets/assets_service.h"
#include "service_layer/services/consent/consent_service.h"
#include "service_layer/services/consent/usercentrics_consent_view.h"
#include "service_layer/services/game_services/android_game_services_service.h"
#include "service_layer/services/host/engine_host_service.h"
#include "service_layer/services/metadata/application_metadata_service.h"
#include "service_layer/services/remote_config/firebase_remote_config_handler.h"
#include "service_layer/services/remote_config/firebase_remote_config_service.h"
#include "service_layer/services/social/facebook_service.h"

namespace Tessel {
namespace {

/// The order of the first two lists decides the start order.
void RegisterServices() {
    // A place near the front does not by itself mean an early start. IActivityService is the first
    // name here, yet ActivityService declares that it starts after the logger configurator, state
    // and UI services, and the position counts only between services without such a tie.
    base::Register<IActivityService, IDateTimeProviderService, IStoreService, IStateService, IUIService,
                   IEngineHostService, ILoggerConfiguratorService, ILocalizationService, IInputService, IAudioService,
                   Assets::IAssetsService, IAdvertsService, IPluginsService, IDataService>();
    // Here the classes themselves are listed, not their interfaces. ConsentService stands before
    // FirebaseService, which requires it, and FirebaseService before
    // AndroidFirebaseCrashlyticsService, which requires that one. Keep a new service behind those
    // it builds on, so that the list reads in the order of the start.
    base::Register<Facebook::FacebookService, Privacy::ConsentService, FirebaseRemoteConfigService,
                   ApplicationMetadataService, FirebaseService, AndroidFirebaseCrashlyticsService,
                   AndroidGameServicesService, AndroidAdvertisingIdService, AppLinks::AndroidAppLinksService>();

    // The default classes of the first list.
    base::Register<ActivityService, Engine::EngineHostService, FilteredLoggerConfigurator::LoggerConfiguratorService,
                   Input::InputService, Assets::AssetsService>();
    // What a dependency may name.
    base::Register<Facebook::IFacebookService, Privacy::IConsentService, IFirebaseRemoteConfigService,
                   IApplicationMetadataService, IFirebaseService, IFirebaseCrashlyticsService, IGameServicesService,
                   IAdvertisingIdService, AppLinks::IAppLinksService>();
    // The module bases and the modules of single services have no say in the start order, so a
    // name can be added here without moving a service.
    base::Register<ICoreModuleBase, ICoreModule, IAsyncCoreModule, CoreModule, AsyncCoreModule, IActivityModule,
                   IInputModule, ILoggerConfiguratorModule, IEngineHostModule, Assets::AssetsModule>();
}

}  // namespace

void RegisterTypes() {
    // The services go in before the helper types, so their order is settled by RegisterServices
    // alone.
    RegisterServices();
    base::Register<PropertyTree, EngineHostObject>();
    base::Register<FilteredLogger::Output::EngineLogOutput, FilteredLogger::Output::ConsoleOutput,
                   FilteredLoggerConfigurator::LoggerConfiguratorOutputLoader>();
    // FirebaseWrapper asks for an implementation of IFirebase without naming a class;
    // AndroidFirebase is the one entered for it.
    base::Register<PluginsRemoteConfigHandler, FirebaseRemoteConfigHandler, AndroidFirebase,
                   AndroidFirebaseRemoteConfig>();
    // The second view gets its answer from IAdvertisingIdService, so it depends on
    // AndroidAdvertisingIdService being registered as well.
    base::Register<Privacy::UsercentricsConsentView, Privacy::AdvertisingIdentifierConsentView>();
    base::Register<Stavin::Jaxvale::TesterGUI>();
}

}  // namespace Tessel
