#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/reflection/type_info.h"
#include "service_layer/core/core_service.h"

namespace Tessel {

class PropertyTree;

/// A property of the facade: it holds the one object that is known by its type.
struct CoreProperty {
    const base::TypeInfo* type = nullptr;
    base::Shared<base::Object> value;
};

/// A service that another one names. The type is null when the game has none of that name.
struct ServiceDependency {
    std::string name;
    const base::TypeInfo* type = nullptr;
};

/// Knows of one service which class it is and what it depends on; makes, starts and stops it.
class CoreServiceInitializer : public base::Object {
public:
    using Dependencies = std::optional<std::vector<ServiceDependency>>;

    /// The class to make; null when the game has none.
    const base::TypeInfo* ServiceType() const { return _serviceType; }
    /// The type under which the service is known.
    const base::TypeInfo& ServiceIdentifyingType() const { return *_serviceIdentifyingType; }
    bool CanCreateInstance() const { return _serviceType != nullptr; }
    bool FailCoreInitializationOnServiceInitializationFail() const;
    std::string ToString() const;

    // Nothing when the class lacks the attribute, which is not the same as an empty list.
    const Dependencies& RequiredServices() const { return _requiredServices; }
    const Dependencies& InitializeAfterServices() const { return _initializeAfterServices; }

    const base::Shared<ICoreService>& ServiceInstance() const { return _serviceInstance; }
    bool IsServiceInitialized() const { return _isServiceInitialized; }
    /// The property that is to hold the instance, or null. It outlives this.
    void SetCorePropertyInfo(CoreProperty* property) { _corePropertyInfo = property; }

    void CreateServiceInstance();
    void ClearServiceInstance();
    void InitializeService(base::Action<bool> callback);
    void DeinitializeService(base::Action<> callback);

protected:
    CoreServiceInitializer(const base::TypeInfo* serviceType, const base::TypeInfo& serviceIdentifyingType);

private:
    void OnAsyncStartEnded(bool success);

    const base::TypeInfo* _serviceType;
    const base::TypeInfo* _serviceIdentifyingType;
    Dependencies _requiredServices;
    Dependencies _initializeAfterServices;
    CoreProperty* _corePropertyInfo = nullptr;
    base::Shared<ICoreService> _serviceInstance;
    base::Ref<IAsyncCoreService> _asyncService;
    base::Action<bool> _initializeCallback;
    base::Action<> _deinitializeCallback;
    bool _isServiceInitialized = false;
};

/// For an interface whose class the configuration names.
class TypeConfigurableCoreServiceInitializer : public CoreServiceInitializer {
public:
    TypeConfigurableCoreServiceInitializer(const base::TypeInfo& serviceIdentifyingType, PropertyTree& config)
        : CoreServiceInitializer(ResolveServiceType(serviceIdentifyingType, config), serviceIdentifyingType) {}

private:
    static const base::TypeInfo* ResolveServiceType(const base::TypeInfo& identifyingType, PropertyTree& config);
};

/// For a class that was found in the registry.
class TypeCoreServiceInitializer : public CoreServiceInitializer {
public:
    explicit TypeCoreServiceInitializer(const base::TypeInfo& serviceType);
};

}  // namespace Tessel
