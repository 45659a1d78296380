#pragma once

#include <string>

#include "base/event.h"
#include "base/ref.h"
#include "base/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Collider;

/// A piece of behaviour or data on a scene object, which owns it.
///
/// Life cycle: `OnCreate` once, as soon as the object is active; `OnActivate` and `OnDeactivate` as the component
/// becomes and stops being enabled on an active object; `OnFirstFrame` once before its first tick; `OnDispose` when it
/// is destroyed, if it was ever created. An exception ends one hook and is logged; the frame goes on.
class Component : public base::Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries this component. Not available in the constructor.
    SceneObject& object() const { return *_object; }
    const std::string& name() const { return _object->name(); }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _enabled && _object->activeInHierarchy(); }

    template <class T>
    base::Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    base::Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInParent<T>(inactive);
    }
    template <class T>
    base::Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<base::Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentsInChildren<T>(inactive);
    }

    /// Runs a routine up to its first wait. It goes on while the component exists, active or not.
    base::RoutineHandle Start(base::Routine routine);
    /// Runs `call` after `delay` seconds of game time.
    base::RoutineHandle Invoke(base::Action<> call, float delay);
    /// Runs `call` after `delay` and then every `interval` seconds of game time, at most once a frame.
    base::RoutineHandle InvokeRepeating(base::Action<> call, float delay, float interval);
    void StopAllRoutines();

    /// Removes this component, but not its object, at the end of the frame.
    void DestroyComponent();
    void DestroyComponentImmediate();

    std::string DebugName() const override;

    // Messages. They reach every created component of an active object, enabled or not.

    /// A collider entered or left a trigger. Both sides are told, each about the other.
    virtual void OnZoneEnter(base::Ref<Collider> /*other*/) {}
    virtual void OnZoneExit(base::Ref<Collider> /*other*/) {}
    /// A particle system on this object stopped, and its stop action asks for a callback.
    virtual void OnParticlesStopped() {}
    /// The animator on this object has posed a layer and takes hand targets now.
    virtual void OnInverseKinematics(int /*layerIndex*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// An animation has written to described fields, past their setters.
    virtual void OnFieldsChanged() {}

protected:
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnFirstFrame() {}
    virtual void OnDeactivate() {}
    virtual void OnDispose() {}

private:
    friend class BuiltInComponent;
    friend class Scene;
    friend class SceneObject;

    /// The hooks that run too often to be called for nothing.
    enum class Hook : uint8_t { PhysicsTick, Tick, LateTick, ImmediateGui, Moved };

    // Each default only takes the component off that hook's list, which is why an override cannot call it.

    /// Before each physics step, also while the simulation is off.
    virtual void PhysicsTick() { Decline(Hook::PhysicsTick); }
    virtual void Tick() { Decline(Hook::Tick); }
    /// After routines and animators.
    virtual void LateTick() { Decline(Hook::LateTick); }
    /// After `LateTick`: the place for immediate-mode widgets.
    virtual void OnImmediateGui() { Decline(Hook::ImmediateGui); }
    /// The world pose of an active object changed. Called from inside the setter: only take note of it.
    virtual void OnMoved() { Decline(Hook::Moved); }
    /// While the object stayed active, its layer changed, or it or one of its ancestors got another parent.
    virtual void OnHierarchyChanged() {}

    static constexpr uint8_t Bit(Hook hook) { return 1U << static_cast<unsigned>(hook); }
    void Decline(Hook hook) { _declinedHooks |= Bit(hook); }
    bool Wants(Hook hook) const { return (_declinedHooks & Bit(hook)) == 0; }

    void Run(const char* hookName, void (Component::*hook)());
    /// Runs whichever of `OnCreate`, `OnActivate` and `OnDeactivate` are due.
    void SyncLifeCycle();
    void Dispose();

    SceneObject* _object = nullptr;
    uint64_t _serial = 0;  ///< Rises in order of creation, which is the order within each phase of a frame.
    uint8_t _declinedHooks = 0;
    uint8_t _listedHooks = 0;
    bool _enabled = true;
    bool _isBuiltIn = false;
    bool _wasCreated = false;
    bool _isAwake = false;  ///< Between `OnActivate` and `OnDeactivate`.
    bool _hadFirstFrame = false;
    bool _isDisposed = false;
};

/// Base of the engine's own components (renderers, colliders, widgets). When a tree of objects is activated, these
/// are all ready before the first game component's `OnCreate` runs.
class BuiltInComponent : public Component {
protected:
    BuiltInComponent() { _isBuiltIn = true; }
};

/// Clones the object that carries `original` and gives the clone's counterpart of it.
template <std::derived_from<Component> T, class... Placement>
base::Ref<T> Instantiate(base::Ref<T> original, Placement... placement) {
    const SceneObject& source = original->object();
    return Instantiate(&original->object(), placement...)->ComponentAt(source.IndexOf(*original)).template As<T>();
}

}  // namespace engine
