/*
 * Ties a clip to one tree of objects. The constructor looks up the object and property of the
 * tracks, converts their keys to the property's type and prepares the events' calls, so that
 * `Sample` has only to find keys and pass values on. Tracks write to channels, which clips share
 * when they drive the same target, and a weight sets each clip's part in the mix. What cannot be
 * bound is logged and left out, and the rest still plays. Clip and channels must outlive this
 * object, which points into both.
 */
#include "engine/animation/bound_clip.h"

#include <algorithm>

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "engine/assets/data_reader.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using base::Ref;

/// Runs `bind`, and logs its failure together with the place in the data.
template <class Bind>
void BindOrLog(const DataNode& place, const SceneObject& root, Bind bind) {
    try {
        bind();
    } catch (const DataError& error) {
        base::LogError("{} (animating {})", error.what(), root.path());
    } catch (const base::Error& error) {
        // An error such as that of `RequirePart` has no place in the data, so that of the node is
        // put in front.
        base::LogError("{}:{}: {} (animating {})", place.file ? *place.file : "", place.line, error.what(),
                       root.path());
    }
}

Ref<SceneObject> RequirePart(SceneObject& root, std::string_view path) {
    const Ref<SceneObject> part = FindPart(root, path);
    if (!part) throw base::Error("there is no object '{}'", path);
    return part;
}

}  // namespace

Ref<SceneObject> FindPart(SceneObject& root, std::string_view path) {
    if (path.empty() || path == ".") return &root;
    Ref<SceneObject> found;
    // The path may start at any object of the tree, inactive ones included. The walk stops at the
    // first match, so of several parts with one name the first one visited is used.
    root.Walk(Inactive::Include, [&](const SceneObject& object) { return !(found = object.Find(path)); });
    return found;
}

BoundClip::BoundClip(const AnimationClip& clip, SceneObject& root, std::deque<Channel>& channels) : _clip(&clip) {
    for (const AnimationClip::Track& track : clip.tracks) {
        // Being optional excuses only a missing object; other failures are still logged.
        if (track.isOptional && !FindPart(root, track.path)) continue;
        BindOrLog(track.keys.front().value, root, [&] { BindTrack(track, root, channels); });
    }
    for (const AnimationClip::Event& event : clip.events) BindOrLog(event.call, root, [&] { BindEvent(event, root); });
}

void BoundClip::BindTrack(const AnimationClip::Track& source, SceneObject& root, std::deque<Channel>& channels) {
    Track track{.keys = &source.keys};
    const Channel wanted(*RequirePart(root, source.path), source.property, track.axes);
    const auto known =
        std::ranges::find_if(channels, [&](const Channel& other) { return other.HasSameTarget(wanted); });
    // The address stays valid while further channels are added, because a deque does not move its
    // elements when it grows at the end.
    track.channel = known == channels.end() ? &channels.emplace_back(wanted) : &*known;

    // A track that drives only some of the axes has plain numbers as keys.
    const base::TypeInfo& type = glm::all(track.axes) ? wanted.type() : base::TypeOf<float>();
    // Added to the keys once, here: at a rest value of 2, the relative keys 0 and 1 become 2 and
    // 3.
    const base::Vec4 origin = source.isRelative ? track.channel->rest() : base::Vec4();
    for (const AnimationClip::Key& key : source.keys) {
        base::OwnedValue value = type.Create();
        DataReader().Read(value, key.value);
        // One of the two lists gets an entry per key and the other stays empty, so an index into
        // the keys fits the list in use.
        if (wanted.blends()) {
            track.numbers.push_back(origin + Channel::Widen(value));
        } else {
            track.values.push_back(std::move(value));
        }
    }
    // Reached only when all keys could be read; a bad one leaves out the whole track.
    _tracks.push_back(std::move(track));
}

void BoundClip::BindEvent(const AnimationClip::Event& source, SceneObject& root) {
    std::string_view text = source.call.text;
    std::optional<std::string> argument;
    // "Panel.Show(0.5)" gives the argument "0.5", the path "Panel" and the method "Show". The
    // argument is cut off first, so that its dot is not taken for the end of the path. Without a
    // path the call goes to the root.
    if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    std::string_view path;
    if (const size_t stop = text.rfind('.'); stop != std::string_view::npos) {
        path = text.substr(0, stop);
        text.remove_prefix(stop + 1);
    }
    // Events are kept as shares of the length: 0.5 seconds of 2 become 0.25. A time at or beyond
    // the end becomes 1, which also avoids dividing by a length of 0.
    const float time = source.time < _clip->length() ? source.time / _clip->length() : 1;
    _events.push_back({time, WiredCall::Bind(*RequirePart(root, path), std::string(text), argument)});
}

void BoundClip::Rewind() {
    // Forgetting the key makes the next leading sample assign its value again, even if the key is
    // the same.
    for (Track& track : _tracks) track.assignedKey.reset();
}

void BoundClip::BeginFade(float seconds) const {
    for (const Track& track : _tracks) track.channel->BeginFade(seconds);
}

void BoundClip::Claim() const {
    for (const Track& track : _tracks) {
        if (track.channel->blends()) track.channel->Claim(track.axes);
    }
}

void BoundClip::Sample(float time, float weight, bool leads) {
    // `time` counts in clip lengths: for a clip of 2 seconds, 1.25 means 0.5 seconds when it
    // loops, and the end when it does not.
    const float seconds = (_clip->loop ? base::Repeat(time, 1) : base::Clamp01(time)) * _clip->length();
    for (Track& track : _tracks) {
        const std::vector<AnimationClip::Key>& keys = *track.keys;
        // The number of keys at or before this moment. With keys at 0, 1 and 2, the moment 1.5 has
        // passed two, so it lies between indices 1 and 2. Before the first key and after the last,
        // both indices meet on that key and its value holds.
        const size_t passed = std::ranges::upper_bound(keys, seconds, {}, &AnimationClip::Key::time) - keys.begin();
        const size_t from = std::max<size_t>(passed, 1) - 1;
        const size_t to = std::min(passed, keys.size() - 1);
        if (track.channel->blends()) {
            const float progress = base::InverseLerp(keys[from].time, keys[to].time, seconds);
            // The ease belongs to the key being approached, not to the one just left.
            const float share = Eased(keys[to].ease.value_or(_clip->ease), progress);
            track.channel->Mix(track.axes, base::LerpUnclamped(track.numbers[from], track.numbers[to], share), weight);
        } else if (!leads) {
            // Values that cannot be mixed come from the leading clip alone. Forgetting the key
            // here makes this clip assign anew once it leads.
            track.assignedKey.reset();
        } else if (std::exchange(track.assignedKey, from) != from) {
            track.channel->Assign(track.values[from]);
        }
    }
}

}  // namespace engine
