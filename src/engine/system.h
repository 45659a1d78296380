#pragma once

namespace engine {

/// One of the engine's subsystems, as the frame loop sees it. The engine makes them in order, calls each phase on all
/// of them in that order, and destroys them in reverse after the scene is gone.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// First in every frame, also while the application is paused.
    virtual void PollDevice() {}
    /// Before any hook of the frame.
    virtual void ReadInput() {}
    /// After each round of `PhysicsTick`.
    virtual void StepPhysics(float /*seconds*/) {}
    /// Between the last physics step and `Tick`.
    virtual void PrepareTick() {}
    /// Between routines and `LateTick`.
    virtual void Animate() {}
    /// After the last hook that may move things.
    virtual void Layout() {}
    virtual void Draw() {}
};

}  // namespace engine
