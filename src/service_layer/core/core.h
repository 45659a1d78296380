#pragma once

#include "base/event.h"
#include "base/ref.h"

namespace engine {
class SceneObject;
}

namespace Tessel {

class Config;
class CoreInitializer;
class IActivityService;
class IAdvertsService;
class IAudioService;
class IDataService;
class IEngineHostService;
class IInputService;
class ILocalizationService;
class ILoggerConfiguratorService;
class IPluginsService;
class IRemoteConfigHandler;
class IStateService;
class IStoreService;
class IUIService;

namespace Assets {
class IAssetsService;
}

/// The facade of the framework: its configuration and its services. Main thread only.
///
/// The first call of any operation loads the configuration and, unless that says otherwise, starts the services.
/// Subscribing to an event is no such call. Without a `ServiceLayer` nothing starts and every service is absent.
class Core {
public:
    /// Starts the services. While they are started or starting it does nothing, and calls nobody back.
    static void Initialize(base::Action<bool> callback = nullptr);
    /// Stops the services, forgets them and destroys what is below `Scene`.
    static void Deinitialize(base::Action<> callback = nullptr);
    /// Stops the services.
    static void ShutDown(bool clearServiceInstances, base::Action<> callback = nullptr);

    static bool IsInitialized();
    static bool IsInitializing();
    static bool IsShuttingDown() { return _isShuttingDown; }
    static void SetIsShuttingDown(bool value) { _isShuttingDown = value; }
    static bool IsDeinitializing() { return _isDeinitializing; }
    static void SetIsDeinitializing(bool value) { _isDeinitializing = value; }

    /// The first service, in start order, that is a `T`; empty when there is none. All exist before the first starts.
    template <class T>
    static base::Ref<T> GetService() {
        return dynamic_cast<T*>(FindService([](base::Object& service) { return dynamic_cast<T*>(&service); }));
    }

    static base::Shared<Tessel::Config> Config();
    static base::Ref<IRemoteConfigHandler> RemoteConfigHandler();

    // The well-known services. Each is empty when the application has none.
    static base::Ref<IDataService> Data();
    static base::Ref<IEngineHostService> EngineHost();
    static base::Ref<IActivityService> Activity();
    static base::Ref<IStateService> States();
    static base::Ref<IInputService> Input();
    static base::Ref<Tessel::Assets::IAssetsService> Assets();
    static base::Ref<IAdvertsService> Adverts();
    static base::Ref<IAudioService> Audio();
    static base::Ref<ILocalizationService> Localization();
    static base::Ref<ILocalizationService> Locale();
    static base::Ref<IPluginsService> Plugins();
    static base::Ref<IStoreService> Store();
    static base::Ref<IUIService> UI();
    static base::Ref<ILoggerConfiguratorService> LoggerConfigurator();

    /// Sets the one of the properties above whose type is `T`: `SetProperty<IStoreService>(store)`.
    template <class T>
    static void SetProperty(std::type_identity_t<base::Shared<T>> value) {
        SetProperty(typeid(T), std::move(value));
    }

    /// The parent of the framework's own scene objects, made when it is missing.
    static base::Ref<engine::SceneObject> Scene();

    /// Hands the player's "back" to the focused window, else to the states, else closes that window.
    static void RequestBack();

    static inline base::Event<> WillInitialize;
    static inline base::Event<> InitializationSucceeded;
    static inline base::Event<> InitializationFailed;
    static inline base::Event<> WillDeinitialize;
    static inline base::Event<> Deinitialized;

private:
    friend class ServiceLayer;

    static void Open();
    static void Close();
    /// Null without a `ServiceLayer`.
    static CoreInitializer* Use();
    static base::Object* FindService(const std::function<bool(base::Object&)>& matches);
    template <class T>
    static base::Shared<T> GetProperty();
    static void SetProperty(const std::type_info& type, base::Shared<base::Object> value);
    static void OnShutDown(base::Action<> callback);
    static void StopServices(bool clearServiceInstances, base::Action<> callback);

    static inline bool _isShuttingDown = false;
    static inline bool _isDeinitializing = false;
};

}  // namespace Tessel
