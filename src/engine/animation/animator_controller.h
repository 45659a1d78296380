#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/animation/animation_clip.h"

namespace engine {

/// Plays one clip, or blends several by a parameter.
struct AnimatorState {
    struct Motion {
        static void Describe(base::TypeBuilder<Motion>& type);

        float at = 0;  ///< The parameter's value at which this clip plays alone.
        base::Shared<AnimationClip> clip;
    };

    static void Describe(base::TypeBuilder<AnimatorState>& type);

    std::vector<Motion> clips;  ///< In rising order of `at`. None leaves everything at rest.
    std::string blendBy;
    float speed = 1;
    float fade = 0;    ///< Seconds over which the pose that was there gives way to this state's.
    std::string next;  ///< The state that follows when this one has played to its end.
};

/// Tests of parameters that must all hold. In data: "Buy", "not Open" or "Speed > 0.1", joined by "and".
struct AnimatorCondition {
    struct Term {
        enum class Test { IsSet, IsClear, Above, Below };

        std::string parameter;
        Test test = Test::IsSet;
        float threshold = 0;

        bool Holds(float value) const;
    };

    static void Describe(base::TypeBuilder<AnimatorCondition>& type);

    std::vector<Term> terms;
};

struct AnimatorTransition {
    static void Describe(base::TypeBuilder<AnimatorTransition>& type);

    std::string from;  ///< Empty for any state.
    std::string to;
    AnimatorCondition when;
    bool atEnd = false;  ///< Waits until the current state has played through once.
};

/// A set of states of which one is current; at first, the one listed first.
struct AnimatorLayer {
    static void Describe(base::TypeBuilder<AnimatorLayer>& type);

    base::OrderedMap<std::string, AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  ///< The first that applies is taken.
};

/// What an `Animator` plays. It is layer 0 itself; further layers play at the same time and override it.
class AnimatorController : public Asset, public AnimatorLayer {
public:
    static void Describe(base::TypeBuilder<AnimatorController>& type);

    int layerCount() const { return static_cast<int>(layers.size()) + 1; }
    const AnimatorLayer& LayerAt(int index) const { return index == 0 ? *this : layers.at(index - 1); }

    void OnLoaded() override;

    std::vector<AnimatorLayer> layers;
};

}  // namespace engine
