#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/system.h"

namespace engine {

class Animator;

/// Runs the animators, in the order in which they were switched on.
class AnimationSystem : public System {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    static void RegisterTypes();
    /// Runs the animator from now on, for as long as it is on.
    static void Add(Animator& animator);

    void Animate() override;
    /// A state that was asked for late in the frame is shown at its start, so that no stale pose is drawn.
    void Layout() override;

private:
    template <class Visit>
    void ForEachAnimator(Visit visit);

    static inline AnimationSystem* _current = nullptr;

    std::vector<base::Ref<Animator>> _animators;
};

}  // namespace engine
