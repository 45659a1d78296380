/*
 * Puts a static facade over one `CoreInitializer`, which `Use` makes on demand between `Open` and
 * `Close`. Starting raises `WillInitialize`, lets the initializer run, then starts the states and
 * reports success or failure. Stopping has two routes, `Deinitialize` and `ShutDown`, which meet
 * in `StopServices`. The flags and events are static, so `Close` has to reset them for the next
 * `Open`.
 */
#include "service_layer/core/core.h"

#include <memory>

#include "engine/scene/scene_object.h"
#include "service_layer/config/config.h"
#include "service_layer/core/core_initializer.h"
#include "service_layer/core/optional_services.h"
#include "service_layer/core/remote_config_handler.h"
#include "service_layer/core/services_facade_config_node.h"
#include "service_layer/log/logger_configurator_service.h"
#include "service_layer/services/activity_service.h"
#include "service_layer/services/assets/i_assets_service.h"
#include "service_layer/services/host/i_engine_host_service.h"
#include "service_layer/services/input_service.h"

namespace Tessel {
namespace {

using base::Ref;

bool isOpen = false;
/// Made at the first use. It is in place before anything starts, because services use the facade as they start.
std::unique_ptr<CoreInitializer> initializer;
Ref<engine::SceneObject> scene;

template <class... PropertyTypes>
std::unique_ptr<CoreInitializer> MakeInitializer() {
    return std::make_unique<CoreInitializer>("Core", std::vector{&base::TypeOf<PropertyTypes>()...});
}

// For operations that cannot do without the initializer; the getters return an empty result
// instead.
CoreInitializer& Required(CoreInitializer* found) {
    if (!found) throw base::Error("Expected a ServiceLayer to exist");
    return *found;
}

}  // namespace

void Core::Open() {
    // Sets and tests the flag in one step. A second call throws, and the first opening stays
    // valid.
    if (std::exchange(isOpen, true)) throw base::Error("There is a ServiceLayer already");
}

void Core::Close() {
    // Must run before the reset below, since stopping needs the initializer. It is left out when a
    // stop is already under way.
    if (initializer && initializer->IsInitialized() && !_isDeinitializing) ShutDown(true);
    // Cleared before the reset, so that a call to the facade while the initializer is being
    // destroyed gets null from `Use` and does not make a new one.
    isOpen = false;
    initializer.reset();
    _isShuttingDown = false;
    _isDeinitializing = false;
    // Cleared last, so subscribers still hear of the shutdown above but are not carried over to
    // the next opening.
    for (auto* event :
         {&WillInitialize, &InitializationSucceeded, &InitializationFailed, &WillDeinitialize, &Deinitialized}) {
        event->Clear();
    }
}

CoreInitializer* Core::Use() {
    if (initializer || !isOpen) return initializer.get();
    // Each type that `GetProperty` is used with must be in this list, because it reads the
    // property it finds without a null check.
    initializer = MakeInitializer<IDataService, IEngineHostService, IActivityService, IStateService, IInputService,
                                  Tessel::Assets::IAssetsService, IAdvertsService, IAudioService, ILocalizationService,
                                  IPluginsService, IStoreService, IUIService, ILoggerConfiguratorService,
                                  IRemoteConfigHandler, Tessel::Config>();
    initializer->InitializeLocalConfig();
    // `Initialize` calls `Use` again. That call returns at the first line, since the initializer
    // is already set.
    if (initializer->servicesFacadeConfigNode().initializeCoreAutomatically) Initialize();
    return initializer.get();
}

void Core::Initialize(base::Action<bool> callback) {
    // If this is the first use and the configuration asks for an automatic start, `Use` starts the
    // services without this callback, and the check below then ends the call.
    CoreInitializer& core = Required(Use());
    if (core.IsInitialized() || core.IsInitializing()) return;
    WillInitialize.Raise();
    core.Initialize([callback = std::move(callback)](bool success) {
        // The states start before the success event, and the caller's callback comes after both.
        if (success && States()) States()->StartUp();
        (success ? InitializationSucceeded : InitializationFailed).Raise();
        if (callback) callback(success);
    });
}

void Core::Deinitialize(base::Action<> callback) {
    // Fetched before the event is raised, so handlers cannot change which state service is shut
    // down.
    const Ref<IStateService> states = States();
    WillDeinitialize.Raise();
    // Set after the event, so its handlers still see `IsDeinitializing` as false; `ShutDown` keeps
    // the same order.
    _isDeinitializing = true;
    if (!states) return OnShutDown(std::move(callback));
    // The state service finishes first; only its callback destroys the scene objects and stops the
    // other services.
    states->ShutDown([callback = std::move(callback)] { OnShutDown(callback); });
}

void Core::OnShutDown(base::Action<> callback) {
    for (const Ref<engine::SceneObject>& object : Scene()->children()) object->Destroy();
    StopServices(true, std::move(callback));
}

// Unlike `Deinitialize`, this neither shuts down the states nor destroys the objects below
// `Scene`.
void Core::ShutDown(bool clearServiceInstances, base::Action<> callback) {
    Use();
    _isShuttingDown = true;
    WillDeinitialize.Raise();
    _isDeinitializing = true;
    StopServices(clearServiceInstances, std::move(callback));
}

void Core::StopServices(bool clearServiceInstances, base::Action<> callback) {
    Required(Use()).Deinitialize(clearServiceInstances, [callback = std::move(callback)] {
        // Both flags are cleared before anyone is told, so handlers and the callback see a facade
        // that is no longer stopping.
        _isDeinitializing = false;
        _isShuttingDown = false;
        Deinitialized.Raise();
        if (callback) callback();
    });
}

bool Core::IsInitialized() { return Use() && initializer->IsInitialized(); }

bool Core::IsInitializing() { return Use() && initializer->IsInitializing(); }

// The type test comes in as a function because the template in the header sees `CoreInitializer`
// only as a declaration. Entries that have no instance are passed over.
base::Object* Core::FindService(const std::function<bool(base::Object&)>& matches) {
    if (!Use()) return nullptr;
    for (const auto& service : initializer->services()) {
        if (service->ServiceInstance() && matches(*service->ServiceInstance())) return service->ServiceInstance().get();
    }
    return nullptr;
}

template <class T>
base::Shared<T> Core::GetProperty() {
    return Use() ? initializer->FindProperty(typeid(T))->value.template As<T>() : nullptr;
}

void Core::SetProperty(const std::type_info& type, base::Shared<base::Object> value) {
    // Throws without a `ServiceLayer`, where `GetProperty` would return null. The public template
    // pairs `typeid(T)` with a `Shared<T>`, which lets `GetProperty` cast the stored object back.
    CoreProperty* property = Required(Use()).FindProperty(type);
    if (!property) throw base::Error("The facade has no property of type {}", base::SourceName(type));
    property->value = std::move(value);
}

base::Shared<Config> Core::Config() { return GetProperty<Tessel::Config>(); }
Ref<IRemoteConfigHandler> Core::RemoteConfigHandler() { return GetProperty<IRemoteConfigHandler>(); }
Ref<IDataService> Core::Data() { return GetProperty<IDataService>(); }
Ref<IEngineHostService> Core::EngineHost() { return GetProperty<IEngineHostService>(); }
Ref<IActivityService> Core::Activity() { return GetProperty<IActivityService>(); }
Ref<IStateService> Core::States() { return GetProperty<IStateService>(); }
Ref<IInputService> Core::Input() { return GetProperty<IInputService>(); }
Ref<Assets::IAssetsService> Core::Assets() { return GetProperty<Tessel::Assets::IAssetsService>(); }
Ref<IAdvertsService> Core::Adverts() { return GetProperty<IAdvertsService>(); }
Ref<IAudioService> Core::Audio() { return GetProperty<IAudioService>(); }
Ref<ILocalizationService> Core::Localization() { return GetProperty<ILocalizationService>(); }
Ref<ILocalizationService> Core::Locale() { return Localization(); }
Ref<IPluginsService> Core::Plugins() { return GetProperty<IPluginsService>(); }
Ref<IStoreService> Core::Store() { return GetProperty<IStoreService>(); }
Ref<IUIService> Core::UI() { return GetProperty<IUIService>(); }
Ref<ILoggerConfiguratorService> Core::LoggerConfigurator() { return GetProperty<ILoggerConfiguratorService>(); }

Ref<engine::SceneObject> Core::Scene() {
    if (!scene) scene = engine::SceneObject::Create("Core");
    return scene;
}

void Core::RequestBack() {
    const Ref<IUIService> ui = UI();
    // A focused window that does not implement `IBackRequestHandler` is passed over. If there is a
    // state service, that gets the request and the window stays open; only without one is the
    // window hidden.
    if (const auto window = ui ? ui->GetCurrentFocusedWindow().As<IBackRequestHandler>() : nullptr) {
        window->ProcessBackRequest();
    } else if (States()) {
        States()->ProcessBackRequest();
    } else if (ui) {
        ui->HideCurrentFocusedWindow();
    }
}

}  // namespace Tessel
