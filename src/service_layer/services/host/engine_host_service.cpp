#include "service_layer/services/host/engine_host_service.h"

#include "engine/scene/waits.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/log.h"
#include "service_layer/log/logger_configurator_service.h"
#include "service_layer/util/thread_utility.h"

namespace Tessel {

void IEngineHostService::Describe(base::TypeBuilder<IEngineHostService>& type) {
    DescribeConfigurable(type, "engineHostServiceType", "Tessel.Engine.EngineHostService").Attribute(ESSENTIAL_SERVICE);
}

namespace Engine {
namespace {

/// The frame of the call counts toward the wait, but is never the one in which it ends.
base::Routine WaitForSeconds(float seconds, float (*frameTime)()) {
    float progress = 0;
    while (progress < 1) {
        progress += seconds == 0 ? 1 : frameTime() / seconds;
        co_await engine::NextFrame();
    }
}

base::Routine HostRoutine(base::Routine routine, base::Action<> callback) {
    co_await routine;
    base::RunOnce(callback);
}

}  // namespace

void EngineHostService::Describe(base::TypeBuilder<EngineHostService>& type) {
    type.Base<CoreService, IEngineHostService>()
        .Attribute(Requires<>())
        .Attribute(StartsAfter<ILoggerConfiguratorService>());
}

EngineHostService::EngineHostService() { ThreadUtility::InvokeAwaitingCallbacks(); }

void EngineHostService::OnInitialize() {
    const auto object = engine::SceneObject::Create("EngineHost");
    object->MarkPersistent();
    _behaviour = object->AddComponent<EngineHostObject>();
    _behaviour->TickEvent.Add(this, [this] { Tick.Raise(); });
    _behaviour->LateTickEvent.Add(this, [this] { LateTick.Raise(); });
    _behaviour->ApplicationPauseEvent.Add(this, [this](bool paused) { ApplicationPause.Raise(paused); });
    _behaviour->ApplicationFocusEvent.Add(this, [this](bool focused) { ApplicationFocus.Raise(focused); });
    _behaviour->ApplicationQuitEvent.Add(this, [this] { ApplicationQuit.Raise(); });
    _behaviour->DisableEvent.Add(this, [this] { Disable.Raise(); });
}

void EngineHostService::OnDeinitialize() {
    if (!_behaviour) return;
    _behaviour->StopAllRoutines();
    std::exchange(_behaviour, nullptr)->object().Destroy();
}

IEngineHostService::DelayedCall EngineHostService::InvokeAfter(base::Action<> callback, float seconds) {
    if (!callback) return {};
    return StartRoutine(WaitForSeconds(seconds, &engine::Time::deltaTime), std::move(callback));
}

IEngineHostService::DelayedCall EngineHostService::InvokeAfterRealtime(base::Action<> callback, float seconds) {
    if (!callback) return {};
    return StartRoutine(WaitForSeconds(seconds, &engine::Time::unscaledDeltaTime), std::move(callback));
}

void EngineHostService::CancelInvokeAfter(const DelayedCall& call) {
    if (!call.isRunning()) return Log::Warning("Could not find delegate. Impossible to cancel invokation.");
    call.Stop();
}

base::RoutineHandle EngineHostService::StartRoutine(base::Routine routine, base::Action<> callback) {
    if (!_behaviour) return {};
    return _behaviour->Start(HostRoutine(std::move(routine), std::move(callback)));
}

}  // namespace Engine
}  // namespace Tessel
