#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "base/reflection/type_builder.h"
#include "service_layer/core/core_service.h"
#include "service_layer/util/reflection_utility.h"

// What the start-up reads from the description of a service. None of these is inherited.

namespace Tessel {

/// On an interface whose class the configuration chooses.
struct ServiceTypeKeyAttribute {
    std::string TypeKey;      ///< Where the configuration holds the class's full name.
    std::string DefaultType;  ///< The class when the configuration names none.
};

/// On the interface under which its class is known to other services.
struct ServiceIdentifyingTypeAttribute {};

struct ServiceInitializationConfigurationAttribute {
    bool FailCoreInitializationOnServiceInitializationFail = false;
};

/// For a service without which the start fails.
inline constexpr ServiceInitializationConfigurationAttribute ESSENTIAL_SERVICE{true};

/// Exactly one service must match each of these, and starts first. A service with neither this attribute nor the next
/// starts after all that the configuration chooses.
struct RequiredServicesAttribute {
    std::vector<std::string> RequiredServicesTypeNames;
};

/// Those of these that are present start first.
struct InitializeAfterServicesAttribute {
    std::vector<std::string> ServicesTypeNames;
};

// Older names, read only where the newer attribute is absent.
struct RequiredModulesAttribute : RequiredServicesAttribute {};
struct InitializeAfterModulesAttribute : InitializeAfterServicesAttribute {};

/// On the older name of a service type. As a dependency it matches the service that it was derived from.
struct ObsoleteAttribute {};

template <class... Services>
RequiredServicesAttribute Requires() {
    return {{ReflectionUtility::FullNameOf(typeid(Services))...}};
}

template <class... Services>
InitializeAfterServicesAttribute StartsAfter() {
    return {{ReflectionUtility::FullNameOf(typeid(Services))...}};
}

/// Describes the interface of a service that is found by its class.
template <class Interface>
base::TypeBuilder<Interface>& DescribeIdentifying(base::TypeBuilder<Interface>& type) {
    return type.template Base<ICoreService>().Interface().Attribute(ServiceIdentifyingTypeAttribute());
}

/// Describes the interface of a service whose class is named under `key` in "servicesFacade/servicesConfig".
template <class Interface>
base::TypeBuilder<Interface>& DescribeConfigurable(base::TypeBuilder<Interface>& type, const std::string& key,
                                                   const std::string& defaultType) {
    const ServiceTypeKeyAttribute typeKey{"servicesFacade/servicesConfig/" + key, defaultType};
    return type.template Base<ICoreService>().Interface().Attribute(typeKey);
}

}  // namespace Tessel
