/*
 * Collects the module versions from the configuration document and adds the application's own
 * details, reading everything anew on each call.
 */
#include "service_layer/ads/jx_core_modules.h"

#include "device/system_info.h"
#include "engine/assets/assets.h"

namespace Stavin::Jaxvale {

base::OrderedMap<std::string, std::string> JXCoreModules::Modules() {
    base::OrderedMap<std::string, std::string> modules;
    for (const engine::DataNode& row : engine::Assets::LoadDocument("config/modules").children) {
        modules[row.key] = row.AsText();
    }
    // Written after the document's rows, so a row with one of these three keys has its value
    // replaced.
    modules["Bundle Version"] = device::Application::version();
    modules["Product Name"] = device::Application::productName();
    modules["Application Identifier"] = device::Application::identifier();
    return modules;
}

}  // namespace Stavin::Jaxvale
