/*
 * Wraps one service class from lookup to stop. The two derived types differ only in how they find
 * the class: one asks the configuration, the other is given it and looks for the interface it is
 * known by. After that, an instance has to be made before it can be started. Synchronous and
 * asynchronous services both report through a callback, the asynchronous ones by way of events
 * hooked up when the instance is made.
 */
#include "service_layer/core/core_service_initializer.h"

#include "service_layer/config/property_tree.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/log.h"

namespace Tessel {
namespace {

using base::TypeInfo;

// Takes the newer attribute and falls back on the older one, which has to derive from it for the
// assignment to compile. Neither present gives nullopt, an attribute without names gives an empty
// list, and a name whose type is not found is kept with a null type.
template <class Attribute, class OlderAttribute>
CoreServiceInitializer::Dependencies ReadDependencies(const TypeInfo& type,
                                                      std::vector<std::string> Attribute::*names) {
    const Attribute* attribute = type.attributes.Find<Attribute>();
    if (!attribute) attribute = type.attributes.Find<OlderAttribute>();
    if (!attribute) return std::nullopt;

    std::vector<ServiceDependency> dependencies;
    for (const std::string& name : attribute->*names) dependencies.push_back({name, ReflectionUtility::GetType(name)});
    return dependencies;
}

// Searches depth first in the order in which the bases were described, and does not look at the
// type itself. The first marked interface wins, even when a later base is marked and closer.
const TypeInfo* FindIdentifyingInterface(const TypeInfo& type) {
    for (const base::BaseInfo& parent : type.bases) {
        if (parent.type().attributes.Has<ServiceIdentifyingTypeAttribute>()) return &parent.type();
        if (const TypeInfo* found = FindIdentifyingInterface(parent.type())) return found;
    }
    return nullptr;
}

const TypeInfo& IdentifyingTypeOf(const TypeInfo& type) {
    const TypeInfo* found = FindIdentifyingInterface(type);
    return found ? *found : type;
}

}  // namespace

CoreServiceInitializer::CoreServiceInitializer(const TypeInfo* serviceType, const TypeInfo& serviceIdentifyingType)
    : _serviceType(serviceType), _serviceIdentifyingType(&serviceIdentifyingType) {
    if (!serviceType) return;
    _requiredServices = ReadDependencies<RequiredServicesAttribute, RequiredModulesAttribute>(
        *serviceType, &RequiredServicesAttribute::RequiredServicesTypeNames);
    _initializeAfterServices = ReadDependencies<InitializeAfterServicesAttribute, InitializeAfterModulesAttribute>(
        *serviceType, &InitializeAfterServicesAttribute::ServicesTypeNames);
}

bool CoreServiceInitializer::FailCoreInitializationOnServiceInitializationFail() const {
    // The identifying type is asked first, so a setting on the interface overrides one on the
    // class. With no setting on either, a failed service does not stop the start.
    for (const TypeInfo* type : {_serviceIdentifyingType, _serviceType}) {
        const auto* setting = type ? type->attributes.Find<ServiceInitializationConfigurationAttribute>() : nullptr;
        if (setting) return setting->FailCoreInitializationOnServiceInitializationFail;
    }
    return false;
}

std::string CoreServiceInitializer::ToString() const {
    return (_serviceType ? _serviceType->fullName : "") + " - " + ReflectionUtility::FullNameOf(typeid(*this));
}

void CoreServiceInitializer::CreateServiceInstance() {
    if (_serviceInstance) return;
    _serviceInstance = ReflectionUtility::As<ICoreService>(_serviceType->Create());
    if (!_serviceInstance) throw base::Error("'{}' is not a service", _serviceType->fullName);
    if (!_serviceType->IsA(*_serviceIdentifyingType)) {
        return Exceptions::Throw(
            base::Error("'{0}' is not an implementation of '{1}'. Invalid 'Services Facade Config'.",
                        _serviceType->fullName, _serviceIdentifyingType->fullName));
    }

    _asyncService = _serviceInstance.As<IAsyncCoreService>();
    if (_asyncService) {
        // Hooked up before any start, because a service may raise these events from inside
        // Initialize.
        _asyncService->InitializationSucceeded.Add(this, [this] { OnAsyncStartEnded(true); });
        _asyncService->InitializationFailed.Add(this, [this] { OnAsyncStartEnded(false); });
        _asyncService->Deinitialized.Add(this, [this] {
            _isServiceInitialized = false;
            base::RunOnce(_deinitializeCallback);
        });
    }
    if (_corePropertyInfo) _corePropertyInfo->value = _serviceInstance;
}

void CoreServiceInitializer::ClearServiceInstance() {
    _serviceInstance = nullptr;
    if (_corePropertyInfo) _corePropertyInfo->value = nullptr;
}

void CoreServiceInitializer::InitializeService(base::Action<bool> callback) {
    // Answers at once: true when the service already runs, false when there is no instance.
    if (_isServiceInitialized || !_serviceInstance) return callback(_isServiceInitialized);
    if (_asyncService) {
        _initializeCallback = std::move(callback);
        Log::InfoFormat("Will initialize service asynchronously: {0}", _serviceIdentifyingType->name);
        return _asyncService->Initialize();
    }
    Log::InfoFormat("Will initialize service synchronously: {0}", _serviceIdentifyingType->name);
    _serviceInstance->Initialize();
    _isServiceInitialized = _serviceInstance->IsInitialized();
    callback(_isServiceInitialized);
}

void CoreServiceInitializer::OnAsyncStartEnded(bool success) {
    _isServiceInitialized = success;
    base::RunOnce(_initializeCallback, success);
}

void CoreServiceInitializer::DeinitializeService(base::Action<> callback) {
    _deinitializeCallback = std::move(callback);
    const bool isStopping =
        base::Guarded("stopping a service", _serviceInstance.get(), [this] { _serviceInstance->Deinitialize(); });
    // An asynchronous service runs the callback through its Deinitialized event. In the other
    // cases, a synchronous service or a stop that did not go through, it has to be run here, or
    // the services still waiting to be stopped would not get their turn.
    if (isStopping && _asyncService) return;
    _isServiceInitialized = false;
    base::RunOnce(_deinitializeCallback);
}

// Static because it runs before the base class is constructed. A missing or empty entry selects
// the default class of the attribute. A name that is not found does not fall back on it but gives
// null, and CanCreateInstance is then false.
const TypeInfo* TypeConfigurableCoreServiceInitializer::ResolveServiceType(const TypeInfo& identifyingType,
                                                                           PropertyTree& config) {
    const auto* key = identifyingType.attributes.Find<ServiceTypeKeyAttribute>();
    if (!key) {
        Log::ErrorFormat("Cannot Initialize Service of type {0}. No 'ServiceTypeKeyAttribute' found on it.",
                         identifyingType.fullName);
        return nullptr;
    }
    const auto name = config.GetProperty(key->TypeKey, "");
    if (!name || name->Value().empty()) return ReflectionUtility::GetType(key->DefaultType);

    const TypeInfo* type = ReflectionUtility::GetType(name->Value());
    if (!type) {
        Log::ErrorFormat(
            "The reflected type {0} was not found in Assembly. This might have happened because of namespace change. "
            "Please verify your 'Services Facade Config'",
            name->Value());
    }
    return type;
}

TypeCoreServiceInitializer::TypeCoreServiceInitializer(const TypeInfo& serviceType)
    : CoreServiceInitializer(&serviceType, IdentifyingTypeOf(serviceType)) {}

}  // namespace Tessel
