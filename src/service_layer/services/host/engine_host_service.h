#pragma once

#include "service_layer/services/host/engine_host_object.h"
#include "service_layer/services/host/i_engine_host_service.h"

namespace Tessel::Engine {

class EngineHostService : public CoreService, public IEngineHostService {
public:
    static void Describe(base::TypeBuilder<EngineHostService>& type);

    EngineHostService();

    DelayedCall InvokeAfter(base::Action<> callback, float seconds) override;
    DelayedCall InvokeAfterRealtime(base::Action<> callback, float seconds) override;
    void CancelInvokeAfter(const DelayedCall& call) override;
    base::RoutineHandle StartRoutine(base::Routine routine, base::Action<> callback) override;
    void StopRoutine(const base::RoutineHandle& routine) override { routine.Stop(); }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    base::Ref<EngineHostObject> _behaviour;
};

}  // namespace Tessel::Engine
