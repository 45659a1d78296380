/*
 * Finds the service classes and puts them in an order in which dependencies start first. The
 * constructor of `StartOrder` collects the initializers, and `Sort` hands them to a topological
 * sort that asks `DependenciesOf` for the edges. That step also checks the required services and
 * clears `_canInitialize` on a problem, so the flag means something only after the sort. An object
 * of the class serves for one sort.
 */
#include "service_layer/core/start_order.h"

#include <algorithm>
#include <array>

#include "base/text/strings.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/log.h"
#include "service_layer/util/extension_methods.h"

namespace Tessel {
namespace {

using base::Shared;
using base::TypeInfo;

/// Services of higher layers that the scan meets first, by full name. They register after this layer's own, and
/// would otherwise come last.
constexpr std::array LEADING_SCANNED_SERVICES{"Tessel.CrossPromo.CrossPromoService"};

/// The found classes in scan order: the leading ones, then the rest in order of registration.
std::vector<const TypeInfo*> InScanOrder(std::vector<const TypeInfo*> types) {
    // A leading class ranks by its index in the array, any other by the array's size. With one
    // entry that is 0 for the leading class and 1 for the rest.
    const auto rank = [](const TypeInfo* type) {
        const auto leading = std::ranges::find(LEADING_SCANNED_SERVICES, type->fullName);
        return static_cast<size_t>(leading - LEADING_SCANNED_SERVICES.begin());
    };
    // Must be stable: the classes that share the last rank keep their order of registration.
    std::ranges::stable_sort(types, {}, rank);
    return types;
}

// Matches the service's own class or its identifying type. A mere relative of the identifying
// type, above or below it, counts only if the dependency is marked obsolete. A name that led to no
// type matches nothing, and so shows up as missing when it is required.
bool IsMatchingDependency(const CoreServiceInitializer& service, const ServiceDependency& dependency) {
    const TypeInfo* type = dependency.type;
    const TypeInfo& known = service.ServiceIdentifyingType();
    if (!type) return false;
    if (type == service.ServiceType() || type == &known) return true;
    return (known.IsA(*type) || type->IsA(known)) && type->attributes.Has<ObsoleteAttribute>();
}

class StartOrder {
public:
    /// Classes that were found come first, then those that the configuration chooses.
    explicit StartOrder(PropertyTree& config) {
        const TypeInfo& contract = base::TypeOf<ICoreService>();
        InheritingTypesFilter foundClasses;
        ServiceInitializers configured;
        for (const TypeInfo* type :
             ReflectionUtility::GetInheritingTypes(contract, {.includeAbstract = true, .includeInterfaces = true})) {
            if (!type->attributes.Has<ServiceTypeKeyAttribute>()) continue;
            // Keeps implementations of this interface out of the scan below; otherwise a class
            // chosen by the configuration could be listed twice.
            foundClasses.excludingDerivingFrom.push_back(type);
            _configuredTypes.push_back({type->fullName, type});
            const auto service = base::MakeShared<TypeConfigurableCoreServiceInitializer>(*type, config);
            // An interface for which no instance can be made is left out here, and is reported
            // only if some service requires it.
            if (service->CanCreateInstance()) configured.emplace_back(service);
        }
        for (const TypeInfo* type : InScanOrder(ReflectionUtility::GetInheritingTypes(contract, foundClasses))) {
            _services.emplace_back(base::MakeShared<TypeCoreServiceInitializer>(*type));
        }
        _services.insert(_services.end(), configured.begin(), configured.end());
    }

    std::optional<ServiceInitializers> Sort() {
        try {
            ServiceInitializers sorted = ExtensionMethods::TopologicalSort(
                _services, [this](const auto& service) { return DependenciesOf(*service); }, true);
            // Read after the sort, because `DependenciesOf` sets the flag while the sort runs. The
            // problems of several services can thus be logged before the start is given up.
            return _canInitialize ? std::optional(std::move(sorted)) : std::nullopt;
        } catch (const base::Error& error) {
            throw base::Error(
                "Core initialization failed. Cyclic dependency between services found. Details can be found in inner "
                "exception:\n'{0}'",
                error.what());
        }
    }

private:
    ServiceInitializers Matching(const std::vector<ServiceDependency>& dependencies) const {
        ServiceInitializers found;
        // Looping over the services, not the dependencies, lists a service once even if it matches
        // several of them, and keeps the order of `_services`.
        for (const Shared<CoreServiceInitializer>& service : _services) {
            const auto matches = [&](const auto& dependency) { return IsMatchingDependency(*service, dependency); };
            if (std::ranges::any_of(dependencies, matches)) found.push_back(service);
        }
        return found;
    }

    ServiceInitializers DependenciesOf(const CoreServiceInitializer& service) {
        const auto& after = service.InitializeAfterServices();
        const auto& required = service.RequiredServices();
        // Either attribute, even with an empty list, takes a service out of this default and
        // leaves it only the dependencies that it names.
        if (!after && !required) return Matching(_configuredTypes);

        ServiceInitializers dependencies = after ? Matching(*after) : ServiceInitializers();
        if (required) {
            CheckRequirements(service);
            std::ranges::copy(Matching(*required), std::back_inserter(dependencies));
        }
        return dependencies;
    }

    // Expects `RequiredServices` to be present. One match per requirement is right: none makes it
    // missing, two or more make it redundant, and the log then names all the matching classes.
    void CheckRequirements(const CoreServiceInitializer& service) {
        std::vector<std::string> missing;
        std::string redundant;
        for (const ServiceDependency& requirement : *service.RequiredServices()) {
            const ServiceInitializers matches = Matching({requirement});
            if (matches.empty()) missing.push_back("'" + requirement.name + "'");
            if (matches.size() < 2) continue;
            redundant += "\n'" + requirement.name + "': ";
            for (const auto& match : matches) redundant += "'" + match->ServiceType()->fullName + "', ";
        }
        if (missing.empty() && redundant.empty()) return;

        // Only noted, not thrown, so the sort goes on and `Sort` returns nothing at its end.
        _canInitialize = false;
        std::string message = "Cannot Initialize Core. Services required by '" + service.ServiceType()->fullName +
                              "' are not set up correctly.";
        if (!missing.empty()) message += "\nMissing required services: " + base::Join(missing, ", ") + ".";
        if (!redundant.empty()) message += "\nRedundant implementations found of required service types:" + redundant;
        Log::Error(message +
                   "\nCheck Service Facade Config Node, install missing services or remove redundant implementations "
                   "of services.");
    }

    ServiceInitializers _services;
    std::vector<ServiceDependency> _configuredTypes;
    bool _canInitialize = true;
};

}  // namespace

std::optional<ServiceInitializers> FindServicesInStartOrder(PropertyTree& config) { return StartOrder(config).Sort(); }

}  // namespace Tessel
