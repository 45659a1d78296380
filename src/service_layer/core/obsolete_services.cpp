/*
 * Describes the old module names to the reflection system, each as an obsolete type derived from
 * its current counterpart.
 */
#include "service_layer/core/obsolete_services.h"

#include "service_layer/core/service_attributes.h"

namespace Tessel {
namespace {

// Naming Current as the base lets a walk over the bases, such as the search for the identifying
// interface, get from an old name to the current type. The interface mark follows Current:
// ICoreModule gets it from ICoreService, while CoreModule gets none because CoreService is not
// described as an interface.
template <class Current, class Older>
void OlderNameOf(base::TypeBuilder<Older>& type) {
    type.template Base<Current>().Attribute(ObsoleteAttribute());
    if (base::TypeOf<Current>().isInterface) type.Interface();
}

}  // namespace

void Describe(base::TypeBuilder<ICoreModuleBase>& type) { OlderNameOf<ICoreServiceBase>(type); }
void Describe(base::TypeBuilder<ICoreModule>& type) { OlderNameOf<ICoreService>(type); }
void Describe(base::TypeBuilder<IAsyncCoreModule>& type) { OlderNameOf<IAsyncCoreService>(type); }
void Describe(base::TypeBuilder<CoreModule>& type) { OlderNameOf<CoreService>(type); }
void Describe(base::TypeBuilder<AsyncCoreModule>& type) { OlderNameOf<AsyncCoreService>(type); }
void Describe(base::TypeBuilder<IActivityModule>& type) { OlderNameOf<IActivityService>(type); }
void Describe(base::TypeBuilder<IInputModule>& type) { OlderNameOf<IInputService>(type); }
void Describe(base::TypeBuilder<ILoggerConfiguratorModule>& type) { OlderNameOf<ILoggerConfiguratorService>(type); }
void Describe(base::TypeBuilder<IEngineHostModule>& type) { OlderNameOf<IEngineHostService>(type); }
void Assets::Describe(base::TypeBuilder<AssetsModule>& type) { OlderNameOf<IAssetsService>(type); }

}  // namespace Tessel
