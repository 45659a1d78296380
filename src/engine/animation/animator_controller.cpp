/*
 * Reads controllers from data and checks them. `ReadState` accepts the short and long forms of a
 * state, `ParseCondition` turns text into terms, and the `Describe` methods tie both to
 * reflection. Once everything is read, `OnLoaded` checks the names by which states and transitions
 * refer to each other, layer by layer. Nothing is played here; of the logic used while playing,
 * only `Term::Holds` is here.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "base/reflection/type_builder.h"
#include "engine/assets/data_reader.h"

namespace engine {
namespace {

using Term = AnimatorCondition::Term;

/// A state is the path of a clip, or a map in which the fields of a clip may stand beside its own.
bool ReadState(void* record, const DataNode& node, const DataReader& reader) {
    auto& state = *static_cast<AnimatorState*>(record);
    // Adds a motion and reads the clip into it, leaving `at` at 0.
    const auto readClip = [&](const DataNode& clip) {
        reader.Read(base::ValueAt(state.clips.emplace_back().clip), clip);
    };
    if (node.isList()) node.Fail("expected the path of a clip, or a map");
    if (node.isScalar()) readClip(node);

    base::Shared<AnimationClip> ownClip;
    // An entry is tried as "clip", then as a field of the state, and what remains is taken as part
    // of a clip written in place. So "fade" goes to the state, and "loop" or "tracks" to its own
    // clip.
    for (const DataNode& entry : node.children) {
        if (entry.key == "clip") {
            readClip(entry);
        } else if (base::TypeOf<AnimatorState>().FindField(entry.key)) {
            reader.ReadField(base::ValueAt(state), entry);
        } else {
            if (!ownClip) ownClip = base::MakeShared<AnimationClip>();
            ownClip->ReadEntry(entry, reader);
        }
    }
    // Added after the loop with `at` 0, so that the checks below cover it too.
    if (ownClip) state.clips.push_back({.clip = ownClip});

    // With several clips, a parameter must say how they share the pose.
    if (state.clips.size() > 1 && state.blendBy.empty()) node.Fail("a state with several clips needs 'blendBy'");
    if (!std::ranges::is_sorted(state.clips, {}, &AnimatorState::Motion::at)) node.Fail("expected rising values");
    // Catches a motion in "clips" that gives a value but names no clip.
    if (std::ranges::any_of(state.clips, [](const auto& motion) { return !motion.clip; })) node.Fail("expected a clip");
    return true;
}

Term ParseTerm(std::span<const std::string> words) {
    // The number of words tells the forms apart: "Open" is one, "not Open" two and "Speed > 0.1"
    // three. Other counts, including none, fail.
    if (words.size() == 1) return {words[0], Term::Test::IsSet};
    if (words.size() == 2 && words[0] == "not") return {words[1], Term::Test::IsClear};
    if (words.size() != 3 || (words[1] != ">" && words[1] != "<")) {
        throw base::FormatError("expected 'Name', 'not Name', 'Name > number' or 'Name < number', joined by 'and'");
    }
    Term term{words[0], words[1] == ">" ? Term::Test::Above : Term::Test::Below};
    base::TypeOf<float>().parse(&term.threshold, words[2]);
    return term;
}

void ParseCondition(AnimatorCondition& condition, std::string_view text) {
    std::istringstream stream{std::string(text)};
    // Words are split at white space only, so the sign in "Speed > 0.1" needs a space on both
    // sides.
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    condition.terms.clear();
    // Each round takes the words up to the next "and": "Buy and Speed > 0.1" gives the terms "Buy"
    // and "Speed > 0.1". Empty text, or an "and" at the end, leaves a round without words, which
    // `ParseTerm` refuses.
    for (auto first = words.begin();; ++first) {
        const auto last = std::find(first, words.end(), "and");
        condition.terms.push_back(ParseTerm({first, last}));
        if (last == words.end()) return;
        first = last;
    }
}

// Makes a misspelt name fail on loading and not first when the state is due. An empty `next` or
// `from` is allowed, since it names no state, but `to` is required.
void CheckStateNames(const AnimatorLayer& layer) {
    const auto require = [&](const std::string& name) {
        if (!layer.states.contains(name)) throw DataError("The layer has no state '{}'", name);
    };
    for (const auto& [name, state] : layer.states) {
        if (!state.next.empty()) require(state.next);
    }
    for (const AnimatorTransition& transition : layer.transitions) {
        if (!transition.from.empty()) require(transition.from);
        require(transition.to);
    }
}

}  // namespace

void AnimatorState::Motion::Describe(base::TypeBuilder<Motion>& type) {
    type.Field("at", &Motion::at).Field("clip", &Motion::clip);
}

void AnimatorState::Describe(base::TypeBuilder<AnimatorState>& type) {
    type.Field("clips", &AnimatorState::clips)
        .Field("blendBy", &AnimatorState::blendBy)
        .Field("speed", &AnimatorState::speed)
        .Field("fade", &AnimatorState::fade)
        .Field("next", &AnimatorState::next)
        .Attribute(CustomData{ReadState});
}

// A value equal to the threshold passes neither `Above` nor `Below`.
bool Term::Holds(float value) const {
    switch (test) {
        case Test::IsSet: return value != 0;
        case Test::IsClear: return value == 0;
        case Test::Above: return value > threshold;
        case Test::Below: return value < threshold;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

void AnimatorCondition::Describe(base::TypeBuilder<AnimatorCondition>& type) { type.FromText(ParseCondition); }

void AnimatorTransition::Describe(base::TypeBuilder<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("when", &AnimatorTransition::when)
        .Field("atEnd", &AnimatorTransition::atEnd);
}

void AnimatorLayer::Describe(base::TypeBuilder<AnimatorLayer>& type) {
    type.Field("states", &AnimatorLayer::states).Field("transitions", &AnimatorLayer::transitions);
}

void AnimatorController::Describe(base::TypeBuilder<AnimatorController>& type) {
    // With the layer as base, the states and transitions of layer 0 stand at the top of the data,
    // beside "layers".
    type.Base<AnimatorLayer>().Field("layers", &AnimatorController::layers);
}

void AnimatorController::OnLoaded() {
    // Index 0 is the controller itself, so its own states are checked like those of the further
    // layers.
    for (int index = 0; index < layerCount(); ++index) CheckStateNames(LayerAt(index));
}

}  // namespace engine
