/*
 * Plays the states of every layer on one tree of objects. `Advance` takes at most one transition
 * per layer, swaps in the clips of new states, moves time on, poses all channels together and
 * calls events last. `Enter` only notes the wanted state and marks the layer fresh, while `Show`
 * later binds and swaps the clips, so an event can ask for a state at any moment. Layers share the
 * channels and are posed in order, a later one taking over the axes it claims. `_needsPose` lets
 * `Advance` skip posing while nothing changes.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

StateMachine::StateMachine(base::Shared<AnimatorController> controller, SceneObject& root)
    : _controller(std::move(controller)), _root(root) {
    // Layers point into the controller, which `_controller` keeps alive. Its layers and states
    // must stay where they are as long as this object exists.
    for (int index = 0; _controller && index < _controller->layerCount(); ++index) {
        _layers.push_back({.source = &_controller->LayerAt(index)});
    }
    Rewind();
}

// A layer that does not exist throws `std::out_of_range`, here and in `CurrentState` and `Play`.
// An unknown state is just false.
bool StateMachine::HasState(int layer, std::string_view state) const {
    return _layers.at(layer).source->states.contains(state);
}

std::string_view StateMachine::CurrentState(int layer) const {
    const auto* current = _layers.at(layer).current;
    return current ? current->first : std::string_view();
}

void StateMachine::Play(int layer, std::string_view state, float normalizedTime) {
    Enter(_layers.at(layer), state, normalizedTime);
}

void StateMachine::Rewind() {
    for (Layer& layer : _layers) {
        if (!layer.source->states.empty()) Enter(layer, layer.source->states.begin()->first, 0);
        // The first state after a rewind appears at once, without a fade.
        layer.mayFade = false;
    }
}

float StateMachine::Parameter(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second.value;
}

void StateMachine::SetParameter(std::string_view name, float value, bool isTrigger) {
    auto entry = _parameters.find(name);
    if (entry == _parameters.end()) entry = _parameters.emplace(name, ParameterValue()).first;
    // Compared before it is stored, so setting the same number again asks for no new pose.
    _needsPose |= entry->second.value != value;
    entry->second = {std::isnan(value) ? 0 : value, isTrigger};
}

void StateMachine::Advance(float seconds) {
    for (Layer& layer : _layers) {
        if (!layer.current) continue;
        TakeTransition(layer);
        // Has to come before `PassTime`, because `BlendOf` gives nothing for a fresh layer.
        Show(layer);
        PassTime(layer, seconds);
    }
    // Time may run backwards, but a fade only runs down, so it gets the size of the step.
    if (_needsPose) Pose(std::abs(seconds));
    for (Layer& layer : _layers) CallEvents(layer);
}

void StateMachine::ShowNewStates() {
    if (std::ranges::none_of(_layers, &Layer::isFresh)) return;
    for (Layer& layer : _layers) Show(layer);
    // No time passes, so a fade that has just begun stays at its start.
    Pose(0);
}

void StateMachine::Enter(Layer& layer, std::string_view state, float normalizedTime) {
    const auto& states = layer.source->states;
    const auto found = std::ranges::find_if(states, [&](const auto& entry) { return entry.first == state; });
    // An unknown state leaves the layer as it was.
    if (found == states.end()) return;
    layer.current = &*found;
    layer.time = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0;
    // An event at the very start counts as still to come.
    layer.eventsUntil = layer.time == 0 ? -1 : layer.time;
    layer.isFresh = true;
}

void StateMachine::TakeTransition(Layer& layer) {
    const auto& [name, state] = *layer.current;
    // The time of a looping clip runs on past 1, so it counts as ended from the end of its first
    // round.
    const bool hasEnded = layer.time >= 1;
    // The first transition that fits wins, so their order matters. `next` is followed only when
    // none does.
    for (const AnimatorTransition& transition : layer.source->transitions) {
        if ((!transition.from.empty() && transition.from != name) || (transition.atEnd && !hasEnded)) continue;
        // Only a trigger restarts the current state: any other condition would do so in every frame.
        const bool isTriggered = std::ranges::any_of(transition.when.terms, [&](const auto& term) {
            const auto found = _parameters.find(term.parameter);
            return found != _parameters.end() && found->second.isTrigger;
        });
        // `TryCondition` comes last because it uses up triggers, which must not happen for a
        // transition that is not taken.
        if ((transition.to != name || isTriggered) && TryCondition(transition.when)) {
            return Enter(layer, transition.to, 0);
        }
    }
    if (hasEnded && !state.next.empty()) Enter(layer, state.next, 0);
}

/// When the condition holds, its triggers are used up.
bool StateMachine::TryCondition(const AnimatorCondition& condition) {
    const auto holds = [&](const AnimatorCondition::Term& term) { return term.Holds(Parameter(term.parameter)); };
    // All terms are checked before a trigger is cleared, so a condition that holds only in part
    // leaves its triggers set. One without terms holds.
    if (!std::ranges::all_of(condition.terms, holds)) return false;
    for (const AnimatorCondition::Term& term : condition.terms) {
        const auto found = _parameters.find(term.parameter);
        if (found != _parameters.end() && found->second.isTrigger) found->second = {};
    }
    return true;
}

/// Swaps in the clips of a state that has just been entered.
void StateMachine::Show(Layer& layer) {
    if (!std::exchange(layer.isFresh, false)) return;
    const AnimatorState& state = layer.current->second;
    // Clips are bound once per state and then kept. A map never moves its entries, so `shown`
    // stays valid as more states are added.
    const auto [entry, isNew] = _boundStates.try_emplace(&state);
    BoundState& clips = entry->second;
    if (isNew) {
        for (const AnimatorState::Motion& motion : state.clips) clips.emplace_back(*motion.clip, _root, _channels);
    }

    const float fade = std::exchange(layer.mayFade, true) ? state.fade : 0;
    if (layer.shown) {
        // The old clips fade too, so that a property which only they drove glides back to rest
        // instead of jumping.
        for (const BoundClip& clip : *layer.shown) clip.BeginFade(fade);
    }
    for (BoundClip& clip : clips) {
        clip.Rewind();
        clip.BeginFade(fade);
    }
    layer.shown = &clips;
    _needsPose = true;
}

std::optional<StateMachine::Blend> StateMachine::BlendOf(const Layer& layer) const {
    // While the layer is fresh, `shown` still holds the old state's clips and must not be indexed
    // by the new state's motions.
    if (layer.isFresh || !layer.shown || layer.shown->empty()) return std::nullopt;
    const AnimatorState& state = layer.current->second;
    const float value = Parameter(state.blendBy);
    // Finds the first clip at or above the value and expects `at` to ascend. With clips at 0, 2
    // and 6 and a value of 3, `from` is the one at 2, `to` the one at 6, and the share 0.25. Below
    // the first clip both are the same one.
    size_t to = 0;
    while (to + 1 < state.clips.size() && state.clips[to].at < value) ++to;
    const size_t from = to > 0 ? to - 1 : 0;
    BoundState& clips = *layer.shown;
    return Blend{&clips[from], &clips[to], base::InverseLerp(state.clips[from].at, state.clips[to].at, value)};
}

void StateMachine::PassTime(Layer& layer, float seconds) {
    const std::optional<Blend> blend = BlendOf(layer);
    // Blended clips stay in step: both are stretched to a length between their own.
    const float length = blend ? base::Lerp(blend->from->clip().length(), blend->to->clip().length(), blend->share) : 0;
    // A state with no clips, or with clips of no length, is over at once, so the next `Advance`
    // can leave it.
    float time = 1;
    if (length > 0) {
        // Lengths of 1 and 2 seconds at share 0.5 give 1.5, so 0.15 seconds at speed 1 add 0.1.
        time = std::max(layer.time + seconds * layer.current->second.speed / length, 0.0f);
        if (!blend->leader().clip().loop) time = std::min(time, 1.0f);
    }
    _needsPose |= time != layer.time;
    layer.time = time;
}

void StateMachine::Pose(float seconds) {
    // Cleared first, because channels that are still fading set it again below.
    _needsPose = false;
    for (const Layer& layer : _layers) {
        const std::optional<Blend> blend = BlendOf(layer);
        if (!blend) continue;
        const float time = layer.time;
        blend->from->Claim();
        // Both claim before either samples. A claim after the first sample would put shared axes
        // back to rest and lose its share.
        blend->to->Claim();
        if (blend->share < 1) blend->from->Sample(time, 1 - blend->share, &blend->leader() == blend->from);
        if (blend->share > 0) blend->to->Sample(time, blend->share, &blend->leader() == blend->to);
    }
    // Goes through unclaimed channels as well, which is how they get back to rest.
    for (Channel& channel : _channels) {
        channel.Commit(seconds);
        _needsPose |= channel.isFading();
    }
}

void StateMachine::CallEvents(Layer& layer) {
    const std::optional<Blend> blend = BlendOf(layer);
    if (!blend || layer.time == layer.eventsUntil) return;
    const float until = layer.time;
    // Moved on before any event is called, so that a `Play` from inside one can set it anew.
    const float since = std::exchange(layer.eventsUntil, until);
    const BoundClip& clip = blend->leader();
    // Going from 1.9 to 2.1 checks rounds 1 and 2: an event at 0.95 is due at 1.95, and one at
    // 0.05 at 2.05. When time runs backwards none is due.
    const int lastRound = clip.clip().loop ? base::FloorToInt(until) : 0;
    // Rounds that a single frame skips entirely are not made up for.
    for (int round = std::max(lastRound - 1, 0); round <= lastRound; ++round) {
        for (const BoundClip::Event& event : clip.events()) {
            const float time = static_cast<float>(round) + event.time;
            if (time <= since || time > until) continue;
            base::Guarded("an animation event", &_root, [&] { event.call.Invoke(); });
            // The event has asked for another state, so the rest of this clip's events no longer
            // apply.
            if (layer.isFresh) return;
        }
    }
}

}  // namespace engine
