/*
 * Declares empty classes that derive from the current service types, together with the functions
 * that describe them for reflection.
 */
#pragma once

#include "service_layer/log/logger_configurator_service.h"
#include "service_layer/services/activity_service.h"
#include "service_layer/services/assets/i_assets_service.h"
#include "service_layer/services/host/i_engine_host_service.h"
#include "service_layer/services/input_service.h"

// The names that service types had when they were called modules. They add nothing, but a dependency may name one.

namespace Tessel {

// The virtual base keeps a class that combines several of the core interfaces at a single
// ICoreServiceBase.
class ICoreModuleBase : public virtual ICoreServiceBase {};
class ICoreModule : public virtual ICoreService {};
class IAsyncCoreModule : public virtual IAsyncCoreService {};
// Still abstract: a derived class has to supply OnInitialize and OnDeinitialize.
class CoreModule : public CoreService {};
class AsyncCoreModule : public AsyncCoreService {};
class IActivityModule : public IActivityService {};
class IInputModule : public IInputService {};
class ILoggerConfiguratorModule : public ILoggerConfiguratorService {};
class IEngineHostModule : public IEngineHostService {};

namespace Assets {

class AssetsModule : public IAssetsService {};
void Describe(base::TypeBuilder<AssetsModule>& type);

}  // namespace Assets

// Free overloads, as an inherited Describe does not fit: the one CoreModule gets from CoreService
// takes a builder of CoreService. Each stands in the namespace of its class, which is why
// AssetsModule has its own inside Assets.
void Describe(base::TypeBuilder<ICoreModuleBase>& type);
void Describe(base::TypeBuilder<ICoreModule>& type);
void Describe(base::TypeBuilder<IAsyncCoreModule>& type);
void Describe(base::TypeBuilder<CoreModule>& type);
void Describe(base::TypeBuilder<AsyncCoreModule>& type);
void Describe(base::TypeBuilder<IActivityModule>& type);
void Describe(base::TypeBuilder<IInputModule>& type);
void Describe(base::TypeBuilder<ILoggerConfiguratorModule>& type);
void Describe(base::TypeBuilder<IEngineHostModule>& type);

}  // namespace Tessel
