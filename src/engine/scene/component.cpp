/*
 * Drives a component from creation to disposal and ties its routines to the current scene.
 * Enabling and disposing both end in `SyncLifeCycle`, which compares what has already run with the
 * present flags and calls only the hooks that are due.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/scene/waits.h"

namespace engine {
namespace {

base::Routine CallAfter(base::Action<> call, float delay) {
    co_await Seconds(delay);
    call();
}

base::Routine CallRepeatedly(const Component* owner, base::Action<> call, float delay, float interval) {
    // Each due time counts from the last one, so the calls do not drift by a part of a frame each.
    for (double due = Time::timeAsDouble() + delay;; due += interval) {
        // With a delay of 1 and an interval of 0.5, a first call made at 1.02 leaves a wait of
        // 0.48, not 0.5.
        co_await Seconds(due - Time::timeAsDouble());
        base::Guarded("a repeating call", owner, call);
    }
}

}  // namespace

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation only the flag is kept, or setting it could run `OnCreate` from here.
    if (_wasCreated) SyncLifeCycle();
}

base::RoutineHandle Component::Start(base::Routine routine) { return Scene::Start(this, std::move(routine)); }

base::RoutineHandle Component::Invoke(base::Action<> call, float delay) {
    return Start(CallAfter(std::move(call), delay));
}

base::RoutineHandle Component::InvokeRepeating(base::Action<> call, float delay, float interval) {
    return Start(CallRepeatedly(this, std::move(call), delay, interval));
}

void Component::StopAllRoutines() { Scene::current()._routines.StopAll(this); }

void Component::DestroyComponent() { Scene::current()._doomed.emplace_back(this); }

void Component::DestroyComponentImmediate() {
    if (_isDisposed) return;
    Dispose();
    ExpireReferences();
    auto& components = _object->_components;
    const auto self = components.begin() + _object->IndexOf(*this);
    // The scene takes over ownership before the slot is erased; otherwise erasing would delete the
    // component inside its own method.
    Scene::current()._remains.push_back(std::move(*self));
    components.erase(self);
}

std::string Component::DebugName() const {
    // There is no object yet while the constructor runs.
    return _object ? fmt::format("{} on {}", Object::DebugName(), _object->path()) : Object::DebugName();
}

void Component::Run(const char* hookName, void (Component::*hook)()) {
    base::Guarded(hookName, this, [&] { (this->*hook)(); });
}

void Component::SyncLifeCycle() {
    if (!_wasCreated && !_isDisposed && _object->activeInHierarchy()) {
        _wasCreated = true;
        Run("OnCreate", &Component::OnCreate);
    }

    const bool shouldBeAwake = !_isDisposed && isActiveAndEnabled();
    // The new state is stored before the hook runs, so an `OnActivate` that disables its own
    // component gets `OnDeactivate` from the nested call.
    if (std::exchange(_isAwake, shouldBeAwake) == shouldBeAwake) return;
    if (shouldBeAwake) {
        Scene::current().Enlist(*this);
        Run("OnActivate", &Component::OnActivate);
    } else {
        Run("OnDeactivate", &Component::OnDeactivate);
    }
}

void Component::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    // With `_isDisposed` already set, this can only put the component to sleep, so `OnDeactivate`
    // comes before `OnDispose`.
    SyncLifeCycle();
    if (_wasCreated) Run("OnDispose", &Component::OnDispose);
}

}  // namespace engine
