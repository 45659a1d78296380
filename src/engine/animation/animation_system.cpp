/*
 * Keeps the list of running animators and drives them twice in a frame: `Animate` drops those that
 * are off and advances the rest, and `Layout` lets them show states entered since. Animators
 * enlist through the static `Add`, which finds the system through `_current`, so a system must
 * exist by then.
 */
#include "engine/animation/animation_system.h"

#include "base/reflection/type_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/time.h"

namespace engine {

AnimationSystem::AnimationSystem() { _current = this; }

AnimationSystem::~AnimationSystem() { _current = nullptr; }

void AnimationSystem::RegisterTypes() { base::Register<AnimationClip, AnimatorController, Animator>(); }

void AnimationSystem::Add(Animator& animator) {
    if (!std::exchange(animator._isListed, true)) _current->_animators.emplace_back(&animator);
}

void AnimationSystem::Animate() {
    std::erase_if(_animators, [](const base::Ref<Animator>& animator) {
        // Clearing the flag along with the entry lets `Add` list the animator again later, at the
        // end.
        if (animator) animator->_isListed = animator->isActiveAndEnabled();
        return !animator || !animator->_isListed;
    });
    ForEachAnimator([](Animator& animator) { animator.Animate(Time::deltaTime()); });
}

void AnimationSystem::Layout() {
    ForEachAnimator([](Animator& animator) { animator.ShowNewStates(); });
}

template <class Visit>
void AnimationSystem::ForEachAnimator(Visit visit) {
    // By index, because an animation may switch on further animators.
    for (size_t index = 0; index < _animators.size(); ++index) {  // NOLINT(modernize-loop-convert)
        // A plain pointer, because a visit may grow the list and move its entries. The test is
        // repeated here since an earlier visit may have switched this animator off.
        Animator* animator = _animators[index].get();
        if (animator && animator->isActiveAndEnabled()) base::Guarded("animation", animator, [&] { visit(*animator); });
    }
}

}  // namespace engine
