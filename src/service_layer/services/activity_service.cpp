/*
 * Describes the activity service and its configuration to the type registry, and fetches that
 * configuration when the service starts.
 */
#include "service_layer/services/activity_service.h"

#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/core/optional_services.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/logger_configurator_service.h"

namespace Tessel {

void ActivityConfig::Describe(base::TypeBuilder<ActivityConfig>& type) {
    type.Base<ConfigNode>().Field("activityStateKey", &ActivityConfig::activityStateKey);
}

// The setting activityModuleType names the class to use, with Tessel.ActivityService as the
// default.
void IActivityService::Describe(base::TypeBuilder<IActivityService>& type) {
    DescribeConfigurable(type, "activityModuleType", "Tessel.ActivityService").Attribute(ESSENTIAL_SERVICE);
}

// The empty Requires names no service that must exist; StartsAfter only places this one behind the
// three listed.
void ActivityService::Describe(base::TypeBuilder<ActivityService>& type) {
    type.Base<AsyncCoreService, IActivityService>()
        .Attribute(Requires<>())
        .Attribute(StartsAfter<ILoggerConfiguratorService, IStateService, IUIService>());
}

// Nothing here has to wait, so success is reported before the method returns.
void ActivityService::OnInitialize(base::Action<bool> callback) {
    _config = Core::Config()->GetOwnNode<ActivityConfig>();
    callback(true);
}

}  // namespace Tessel
