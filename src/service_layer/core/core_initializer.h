#pragma once

#include "service_layer/core/start_order.h"

namespace Tessel {

class Config;
class IRemoteConfigHandler;
class ServicesFacadeConfigNode;

/// The workings of `Core`: loads the configuration, starts the services one after another, and stops them in reverse.
class CoreInitializer : public base::Object {
public:
    /// The facade has one property of each of `propertyTypes`. `Config` has to be among them.
    CoreInitializer(std::string coreClassName, const std::vector<const base::TypeInfo*>& propertyTypes);

    bool IsInitialized() const { return _isInitialized; }
    bool IsInitializing() const { return _isInitializing; }
    bool IsDeinitializing() const { return _isDeinitializing; }
    /// Null when the facade has none of that type.
    CoreProperty* FindProperty(const std::type_info& type);
    /// In start order.
    const ServiceInitializers& services() const { return _coreServiceInitializers; }
    const ServicesFacadeConfigNode& servicesFacadeConfigNode();

    void InitializeLocalConfig();
    /// A start that throws has ended as a failure, with its callback, before the exception leaves.
    void Initialize(base::Action<bool> callback);
    void Deinitialize(bool clearServiceInstances, base::Action<> callback);

private:
    void FailStartOnException(void (CoreInitializer::*step)());
    void InitializeRemoteConfigHandler();
    void InitializeServices();
    void InitializeServiceAt(size_t index);
    void OnServiceInitialized(size_t index, bool success);
    void OnInitializationFinished(bool success);
    void DeinitializeServicesBefore(size_t index, bool clearServiceInstances);
    void FinishDeinitialization(bool clearServiceInstances);
    void RetireServices();
    void RetireRemoteConfigHandler();

    std::string _coreClassName;
    std::vector<CoreProperty> _coreProperties;
    base::Shared<Config> _config;
    base::Shared<ServicesFacadeConfigNode> _servicesFacadeConfigNode;
    base::Shared<IRemoteConfigHandler> _remoteConfigHandler;
    ServiceInitializers _coreServiceInitializers;
    /// What earlier runs made. A run ends from inside one of its objects, so they cannot be freed there.
    std::vector<base::Shared<base::Object>> _retired;
    base::Action<bool> _initializationCallback;
    base::Action<> _deinitializationCallback;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _isDeinitializing = false;
};

}  // namespace Tessel
