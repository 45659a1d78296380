#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/bound_clip.h"

namespace engine {

/// A controller at work on one tree of objects. The hooks and events that it sets off may call `Play`, `Rewind` and
/// `SetParameter`, which only take note of what is wanted.
class StateMachine {
public:
    /// Without a controller it has no layers, but still keeps parameters.
    StateMachine(base::Shared<AnimatorController> controller, SceneObject& root);

    int layerCount() const { return static_cast<int>(_layers.size()); }
    bool HasState(int layer, std::string_view state) const;
    std::string_view CurrentState(int layer) const;
    float NormalizedTime(int layer) const { return _layers.at(layer).time; }

    void Play(int layer, std::string_view state, float normalizedTime);
    /// Sends every layer back to its first state.
    void Rewind();

    float Parameter(std::string_view name) const;
    void SetParameter(std::string_view name, float value, bool isTrigger = false);

    /// Takes transitions, lets time pass, poses the objects and calls the events that are due.
    void Advance(float seconds);
    /// Poses the objects if a state has been asked for since they were last posed.
    void ShowNewStates();

private:
    using BoundState = std::vector<BoundClip>;

    struct Layer {
        const AnimatorLayer* source = nullptr;
        const std::pair<std::string, AnimatorState>* current = nullptr;
        BoundState* shown = nullptr;  ///< Lags behind `current` while the layer is fresh.
        float time = 0;               ///< Normalised.
        float eventsUntil = 0;        ///< Events up to this time have been called.
        bool isFresh = false;
        bool mayFade = false;
    };

    /// The two clips of a state that its parameter lies between.
    struct Blend {
        BoundClip* from = nullptr;
        BoundClip* to = nullptr;
        float share = 0;  ///< Of `to`.

        BoundClip& leader() const { return share > 0.5f ? *to : *from; }
    };

    struct ParameterValue {
        float value = 0;
        bool isTrigger = false;
    };

    void Enter(Layer& layer, std::string_view state, float normalizedTime);
    void TakeTransition(Layer& layer);
    bool TryCondition(const AnimatorCondition& condition);
    void Show(Layer& layer);
    std::optional<Blend> BlendOf(const Layer& layer) const;
    void PassTime(Layer& layer, float seconds);
    void Pose(float seconds);
    void CallEvents(Layer& layer);

    base::Shared<AnimatorController> _controller;
    SceneObject& _root;
    std::vector<Layer> _layers;
    std::map<std::string, ParameterValue, std::less<>> _parameters;
    std::deque<Channel> _channels;
    std::map<const AnimatorState*, BoundState> _boundStates;
    bool _needsPose = false;
};

}  // namespace engine
