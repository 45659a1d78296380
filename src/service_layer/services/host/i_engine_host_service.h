#pragma once

#include "base/routine.h"
#include "service_layer/core/core_service.h"

namespace Tessel {

/// Frame events, routines and delayed calls for services, which have no place in the scene.
class IEngineHostService : public virtual ICoreService {
public:
    /// Names one delayed call.
    using DelayedCall = base::RoutineHandle;

    static void Describe(base::TypeBuilder<IEngineHostService>& type);

    /// Calls back once after `seconds` of game time: in the next frame for 0, and never for less.
    virtual DelayedCall InvokeAfter(base::Action<> callback, float seconds) = 0;
    /// The same on unscaled time.
    virtual DelayedCall InvokeAfterRealtime(base::Action<> callback, float seconds) = 0;
    /// Warns when the call is no longer pending.
    virtual void CancelInvokeAfter(const DelayedCall& call) = 0;

    /// `callback` runs when the routine has come to its end. Nothing starts once the host object is gone.
    virtual base::RoutineHandle StartRoutine(base::Routine routine, base::Action<> callback = nullptr) = 0;
    virtual void StopRoutine(const base::RoutineHandle& routine) = 0;

    base::Event<> Tick;
    base::Event<> LateTick;
    base::Event<bool> ApplicationPause;
    base::Event<bool> ApplicationFocus;
    base::Event<> ApplicationQuit;
    base::Event<> Disable;
};

}  // namespace Tessel
