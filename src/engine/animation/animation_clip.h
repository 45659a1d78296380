#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"

namespace engine {

class DataReader;

/// Values over time for the properties of a tree of objects, and methods to call on the way.
class AnimationClip : public Asset {
public:
    struct Key {
        float time = 0;
        DataNode value;            ///< Read once the property's type is known.
        std::optional<Ease> ease;  ///< Of the way to this key.
    };

    struct Track {
        std::string path;
        std::string property;
        bool isOptional = false;  ///< It is no error when the object is missing.
        bool isRelative = false;  ///< Values are added to the property's value at rest.
        std::vector<Key> keys;    ///< At least one, in order of time.
    };

    struct Event {
        float time = 0;  ///< Beyond the clip's length means at its end.
        DataNode call;
    };

    static void Describe(base::TypeBuilder<AnimationClip>& type);

    /// Reads one entry of the clip's map.
    void ReadEntry(const DataNode& entry, const DataReader& reader);

    /// In seconds: as given, or else up to the last key or event.
    float length() const { return _length.value_or(_lastTime); }

    bool loop = false;
    Ease ease = Ease::Linear;  ///< For keys that name none.
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order of time.

private:
    void ReadTracks(const DataNode& objects, const DataReader& reader);
    void ReadEvents(const DataNode& times, const DataReader& reader);

    std::optional<float> _length;
    float _lastTime = 0;
};

}  // namespace engine
