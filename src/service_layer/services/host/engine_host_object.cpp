#include "service_layer/services/host/engine_host_object.h"

#include "service_layer/util/thread_utility.h"

namespace Tessel {

void EngineHostObject::Tick() {
    TickEvent.Raise();
    ThreadUtility::InvokeAwaitingCallbacks();
}

}  // namespace Tessel
