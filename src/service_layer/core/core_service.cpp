/*
 * Gives services their basic start and stop, in one form that finishes within the call and one
 * that finishes through a callback and tells the outcome by events. Both wrap the hooks of the
 * derived class with the initialized flag and refuse a second start with a warning. The Describe
 * functions tell the reflection system about the inheritance.
 */
#include "service_layer/core/core_service.h"

#include "base/reflection/type_builder.h"
#include "service_layer/log/log.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel {
namespace {

void WarnAlreadyInitialized(const ICoreService& service) {
    Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                       ReflectionUtility::FullNameOf(typeid(service)));
}

void WarnNotInitialized(const ICoreService& service) {
    Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.",
                       ReflectionUtility::FullNameOf(typeid(service)));
}

}  // namespace

void ICoreServiceBase::Describe(base::TypeBuilder<ICoreServiceBase>& type) { type.Interface(); }

void ICoreService::Describe(base::TypeBuilder<ICoreService>& type) { type.Base<ICoreServiceBase>().Interface(); }

void IAsyncCoreService::Describe(base::TypeBuilder<IAsyncCoreService>& type) {
    type.Base<ICoreServiceBase>().Interface();
}

void CoreService::Describe(base::TypeBuilder<CoreService>& type) { type.Base<ICoreService>(); }

void CoreService::Initialize() {
    if (_isInitialized) return WarnAlreadyInitialized(*this);
    OnInitialize();
    // Set only after the hook returns, so a start that throws leaves the service uninitialized and
    // it can be tried again.
    _isInitialized = true;
}

void CoreService::Deinitialize() {
    if (!_isInitialized) return WarnNotInitialized(*this);
    OnDeinitialize();
    _isInitialized = false;
}

void AsyncCoreService::Describe(base::TypeBuilder<AsyncCoreService>& type) {
    type.Base<ICoreService, IAsyncCoreService>();
}

void AsyncCoreService::Initialize() {
    if (_isInitialized) return WarnAlreadyInitialized(*this);
    WillInitialize.Raise();
    OnInitialize(base::WhileAlive(this, [this](bool success) {
        // The flag comes first so that listeners of the event read the new state.
        _isInitialized = success;
        (success ? InitializationSucceeded : InitializationFailed).Raise();
    }));
}

void AsyncCoreService::Deinitialize() {
    if (!_isInitialized) {
        WarnNotInitialized(*this);
        // Raised even though nothing was stopped: CoreServiceInitializer waits for this event
        // before the next service is stopped, and a service that failed to start is stopped too.
        return Deinitialized.Raise();
    }
    WillDeinitialize.Raise();
    OnDeinitialize(base::WhileAlive(this, [this] {
        _isInitialized = false;
        Deinitialized.Raise();
    }));
}

}  // namespace Tessel
