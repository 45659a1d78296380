/*
 * Asks the device afresh for its asset, data and cache folders; keeping copies is the caller's
 * part.
 */
#include "service_layer/util/application.h"

#include "device/folders.h"

namespace Tessel::Engine {

Application::Folders Application::ReadFromDevice() {
    return {.data = device::Folders::assets(),
            .persistentData = device::Folders::data(),
            .temporaryCache = device::Folders::cache()};
}

}  // namespace Tessel::Engine
