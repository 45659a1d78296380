/*
 * Reads clips from data nodes. Plain fields go through reflection, while "tracks" and "events"
 * have readers of their own, and `ReadEntry` chooses between them for one entry at a time, so a
 * clip can also be filled from a map that holds other things. Both readers raise `_lastTime`,
 * which serves as the length when none is given. The values of keys stay data nodes here, because
 * their type depends on the property they are bound to.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "base/reflection/type_builder.h"
#include "engine/assets/data_reader.h"

namespace engine {
namespace {

const std::vector<DataNode>& EntriesOf(const DataNode& node, std::string_view expected) {
    if (!node.isMap()) node.Fail(fmt::format("expected a map of {}", expected));
    return node.children;
}

bool TakeSuffix(std::string& text, char suffix) {
    if (!text.ends_with(suffix)) return false;
    text.pop_back();
    return true;
}

std::vector<AnimationClip::Key> ReadKeys(const DataNode& node, const DataReader& reader) {
    // A list counts as keys only when its first item is a list too: [1, 2, 3] is one constant
    // value, and [[0, 1], [0.5, 2]] is two keys. A constant becomes a single key at time 0, so the
    // result is never empty.
    const bool isConstant = !node.isList() || node.children.empty() || !node.children.front().isList();
    if (isConstant) return {{.value = node}};

    std::vector<AnimationClip::Key> keys;
    for (const DataNode& item : node.children) {
        const std::vector<DataNode>& parts = item.children;
        if (!item.isList() || parts.size() < 2 || parts.size() > 3) {
            item.Fail("expected a key: [time, value] or [time, value, ease]");
        }
        AnimationClip::Key key{.value = parts[1]};
        reader.Read(base::ValueAt(key.time), parts[0]);
        if (parts.size() == 3) reader.Read(base::ValueAt(key.ease), parts[2]);
        // Equal times pass, which lets a value jump. The first key is compared with 0, so negative
        // times fail.
        if (key.time < (keys.empty() ? 0 : keys.back().time)) item.Fail("expected keys in order of time, from 0 on");
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace

void AnimationClip::Describe(base::TypeBuilder<AnimationClip>& type) {
    type.Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::loop)
        .Field("ease", &AnimationClip::ease)
        .Attribute(CustomData{[](void* clip, const DataNode& node, const DataReader& reader) {
            for (const DataNode& entry : EntriesOf(node, "a clip's fields")) {
                static_cast<AnimationClip*>(clip)->ReadEntry(entry, reader);
            }
            return true;
        }});
}

void AnimationClip::ReadEntry(const DataNode& entry, const DataReader& reader) {
    if (entry.key == "tracks") {
        ReadTracks(entry, reader);
    } else if (entry.key == "events") {
        ReadEvents(entry, reader);
    } else {
        reader.ReadField(base::ValueAt(*this), entry);
    }
}

void AnimationClip::ReadTracks(const DataNode& objects, const DataReader& reader) {
    for (const DataNode& object : EntriesOf(objects, "paths")) {
        for (const DataNode& property : EntriesOf(object, "properties")) {
            Track track{.path = object.key, .property = property.key, .keys = ReadKeys(property, reader)};
            // The marks are cut off before the names are used: "Arm?" becomes the optional path
            // "Arm", and a "+" after a property makes its values relative.
            track.isOptional = TakeSuffix(track.path, '?');
            track.isRelative = TakeSuffix(track.property, '+');
            // The last key is the latest, as `ReadKeys` insists on the order.
            _lastTime = std::max(_lastTime, track.keys.back().time);
            tracks.push_back(std::move(track));
        }
    }
}

void AnimationClip::ReadEvents(const DataNode& times, const DataReader& reader) {
    for (const DataNode& entry : EntriesOf(times, "times")) {
        // The key "end" keeps this time, which sorts it behind the others. It must not reach
        // `_lastTime`, or the clip would have no finite length.
        float time = base::UNLIMITED;
        if (entry.key != "end") {
            // The time is the key of a map entry, so it is wrapped in a scalar node that the
            // reader can parse, with the entry's file and line for its errors.
            const DataNode key{
                .kind = DataNode::Kind::Scalar, .text = entry.key, .file = entry.file, .line = entry.line};
            reader.Read(base::ValueAt(time), key);
            _lastTime = std::max(_lastTime, time);
        }
        // A single name is treated as a list of one.
        for (const DataNode& call : entry.isList() ? std::span(entry.children) : std::span(&entry, 1)) {
            if (!call.isScalar()) call.Fail("expected the name of a method");
            events.push_back({time, call});
        }
    }
    // Stable, so that calls at the same time keep the order in which they were read.
    std::ranges::stable_sort(events, {}, &Event::time);
}

}  // namespace engine
