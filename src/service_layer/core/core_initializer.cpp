/*
 * Drives the start and stop of the core as a chain of callbacks. A start loads the configuration,
 * sets up the remote config handler, makes the service instances and then starts them one at a
 * time. The report of one service starts the next, so the chain may run in a single call stack or
 * be spread over time. A stop walks the same list backwards, then stops the handler and drops the
 * configuration. Objects of ended runs are moved aside rather than released, since the chain may
 * still be running inside them.
 */
#include "service_layer/core/core_initializer.h"

#include <algorithm>

#include "service_layer/config/config.h"
#include "service_layer/config/config_tools.h"
#include "service_layer/core/diagnostics_config.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/core/optional_services.h"
#include "service_layer/core/remote_config_handler.h"
#include "service_layer/core/services_facade_config_node.h"
#include "service_layer/log/log.h"

namespace Tessel {

CoreInitializer::CoreInitializer(std::string coreClassName, const std::vector<const base::TypeInfo*>& propertyTypes)
    : _coreClassName(std::move(coreClassName)) {
    for (const base::TypeInfo* type : propertyTypes) _coreProperties.push_back({type});
}

// The pointer stays good for the life of this object, because the vector is filled in the
// constructor and not resized later. The service initializers rely on that, as they keep it.
CoreProperty* CoreInitializer::FindProperty(const std::type_info& type) {
    const auto found =
        std::ranges::find_if(_coreProperties, [&](auto& property) { return *property.type->id == type; });
    return found == _coreProperties.end() ? nullptr : &*found;
}

const ServicesFacadeConfigNode& CoreInitializer::servicesFacadeConfigNode() {
    if (!_servicesFacadeConfigNode) _servicesFacadeConfigNode = _config->GetOwnNode<ServicesFacadeConfigNode>();
    return *_servicesFacadeConfigNode;
}

void CoreInitializer::InitializeLocalConfig() {
    // A configuration loaded by an earlier direct call, or left over from a failed start, is used
    // again; only a finished stop drops it.
    if (_config) return;
    CoreProperty* property = FindProperty(typeid(Config));
    if (!property) {
        throw ArgumentError(
            "Type '{0}' does not contain public static Config property and as such is not fit to be treated as 'Core' "
            "class.",
            _coreClassName);
    }
    _config = ConfigTools::LoadConfig();
    property->value = _config;
}

void CoreInitializer::Initialize(base::Action<bool> callback) {
    // A refused call drops its callback without running it, whereas a refused Deinitialize runs
    // its own.
    if (_isInitialized) {
        return Log::Warning("Core is already initialized. Cannot initialize it again until it's deinitialized.");
    }
    if (_isInitializing) {
        return Log::Warning(
            "Core is in process of initialization. Cannot Initialize it again until current initialization process "
            "fails or until it's deinitialized.");
    }
    _isInitializing = true;
    _initializationCallback = std::move(callback);
    FailStartOnException(&CoreInitializer::InitializeLocalConfig);
    FailStartOnException(&CoreInitializer::InitializeRemoteConfigHandler);
}

void CoreInitializer::FailStartOnException(void (CoreInitializer::*step)()) {
    try {
        (this->*step)();
    } catch (...) {
        // The step may have ended the start itself before it threw, for instance when an exception
        // comes after the services have reported. The callback has then been run already, and the
        // exception is only passed on.
        if (_isInitializing) OnInitializationFinished(false);
        throw;
    }
}

void CoreInitializer::InitializeRemoteConfigHandler() {
    // A failed start leaves its handler waiting for a success.
    if (_remoteConfigHandler) _remoteConfigHandler->Deinitialize(nullptr);
    RetireRemoteConfigHandler();

    const ServicesFacadeConfigNode& node = servicesFacadeConfigNode();
    CoreProperty* property = FindProperty(typeid(IRemoteConfigHandler));
    const base::TypeInfo* type = ReflectionUtility::GetTypeIncludingFormerNames(node.remoteConfigHandlerTypeName);
    if (property && type && type->create && type->IsA(*property->type)) {
        _remoteConfigHandler = ReflectionUtility::As<IRemoteConfigHandler>(type->Create());
        property->value = _remoteConfigHandler;
        if (_remoteConfigHandler->IsAwaitable() && node.waitForRemoteConfig) {
            // The services now start from the handler's callback, perhaps long after Initialize
            // has returned, so this step needs its own exception guard.
            return _remoteConfigHandler->Initialize(
                [this] { FailStartOnException(&CoreInitializer::InitializeServices); });
        }
        _remoteConfigHandler->Initialize(nullptr);
    }
    InitializeServices();

    const CoreProperty* pluginsProperty = FindProperty(typeid(IPluginsService));
    const auto plugins = pluginsProperty ? pluginsProperty->value.As<IPluginsService>() : nullptr;
    if (plugins && !ConfigTools::IsConfigFileUnchanged()) plugins->LogTrackingEvent("core_config_hash_mismatch");
}

void CoreInitializer::InitializeServices() {
    // The error policy has to be in place first, because making the instances below can report
    // errors through it.
    Exceptions::Initialize(_config->GetPropertyTree(DiagnosticsConfig::CONFIG_KEY));
    RetireServices();
    std::optional<ServiceInitializers> sorted = FindServicesInStartOrder(*_config);
    if (!sorted) return OnInitializationFinished(false);

    _coreServiceInitializers = std::move(*sorted);
    // All instances are made, and their properties filled, before the first one starts, so a
    // service can reach the others during its start. The property is handed over first because
    // CreateServiceInstance writes to it.
    for (const auto& service : _coreServiceInitializers) {
        service->SetCorePropertyInfo(FindProperty(*service->ServiceIdentifyingType().id));
        service->CreateServiceInstance();
    }
    InitializeServiceAt(0);
}

void CoreInitializer::InitializeServiceAt(size_t index) {
    if (index == _coreServiceInitializers.size()) return OnInitializationFinished(true);
    try {
        _coreServiceInitializers[index]->InitializeService([this, index](bool success) {
            // A report that comes after the start has ended, say by an exception, is ignored.
            if (_isInitializing) OnServiceInitialized(index, success);
        });
    } catch (const std::exception& error) {
        Log::ErrorFormat("Exception while generating config:\n{0}", error.what());
        // An exception ends the start whatever the failure settings of the service say; those
        // count only for a reported false.
        if (_isInitializing) OnInitializationFinished(false);
    }
}

void CoreInitializer::OnServiceInitialized(size_t index, bool success) {
    const CoreServiceInitializer& service = *_coreServiceInitializers.at(index);
    const std::string& name = service.ServiceType()->fullName;
    Log::InfoFormat("Initialize service of type '{0}'", name);

    const std::vector<std::string>& ignored = servicesFacadeConfigNode().ignoredInitializationFailureTypes;
    // With five services, a tolerated failure at index 2 leads on to index 3, while a failure that
    // counts ends the start and leaves 3 and 4 unstarted.
    if (success || !service.FailCoreInitializationOnServiceInitializationFail() ||
        std::ranges::find(ignored, name) != ignored.end()) {
        return InitializeServiceAt(index + 1);
    }
    Log::ErrorFormat("Core initialization failed. Service that failed to initialize is '{0}'", name);
    OnInitializationFinished(false);
}

void CoreInitializer::OnInitializationFinished(bool success) {
    Log::InfoFormat("'{0}' initialization finished with {1}.", _coreClassName, success ? "success" : "failure");
    // The flags change before the callback runs, so it sees the final state and may call
    // Initialize or Deinitialize itself.
    _isInitializing = false;
    _isInitialized = success;
    base::Guarded("the end of the start", nullptr, [&] { base::RunOnce(_initializationCallback, success); });
}

void CoreInitializer::Deinitialize(bool clearServiceInstances, base::Action<> callback) {
    if (!_isInitialized || _isDeinitializing) {
        Log::Warning(!_isInitialized ? "Cannot start deinitialization process until Core is initialized."
                                     : "Core is being deinitialized. Cannot start another deinitialization process "
                                       "until current one is finished.");
        return base::RunOnce(callback);
    }
    _deinitializationCallback = std::move(callback);
    _isDeinitializing = true;
    Log::InfoFormat("Deinitializing Core class of type '{0}'", _coreClassName);
    DeinitializeServicesBefore(_coreServiceInitializers.size(), clearServiceInstances);
}

// The index is the number of services still to stop. With three of them the calls come with 3, 2,
// 1 and 0; the first three stop the services at 2, 1 and 0, and the last one turns to the remote
// config handler.
void CoreInitializer::DeinitializeServicesBefore(size_t index, bool clearServiceInstances) {
    if (index > 0) {
        CoreServiceInitializer& service = *_coreServiceInitializers[index - 1];
        Log::InfoFormat("Deinitialize service of type '{0}'", service.ServiceType()->fullName);
        service.DeinitializeService([=, this] { DeinitializeServicesBefore(index - 1, clearServiceInstances); });
    } else if (_remoteConfigHandler) {
        _remoteConfigHandler->Deinitialize([=, this] { FinishDeinitialization(clearServiceInstances); });
    } else {
        FinishDeinitialization(clearServiceInstances);
    }
}

void CoreInitializer::FinishDeinitialization(bool clearServiceInstances) {
    RetireRemoteConfigHandler();
    for (const auto& service : _coreServiceInitializers) {
        // Kept alive before the properties let go, as this may be running in the callback of the
        // very service that is being cleared. Without clearServiceInstances the facade goes on
        // holding the stopped services.
        _retired.emplace_back(service->ServiceInstance());
        if (clearServiceInstances) service->ClearServiceInstance();
    }
    RetireServices();

    _config->ClearWeakReferences();
    _config = nullptr;
    _servicesFacadeConfigNode = nullptr;
    // Found for certain, since the configuration could not have been loaded without this property.
    FindProperty(typeid(Config))->value = nullptr;

    _isInitialized = false;
    _isDeinitializing = false;
    base::RunOnce(_deinitializationCallback);
}

void CoreInitializer::RetireServices() {
    for (const auto& service : std::exchange(_coreServiceInitializers, {})) _retired.emplace_back(service);
}

void CoreInitializer::RetireRemoteConfigHandler() {
    if (!_remoteConfigHandler) return;
    _retired.emplace_back(std::exchange(_remoteConfigHandler, nullptr));
    FindProperty(typeid(IRemoteConfigHandler))->value = nullptr;
}

}  // namespace Tessel
