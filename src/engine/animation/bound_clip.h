#pragma once

#include <deque>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/channel.h"
#include "engine/scene/wired_event.h"

namespace engine {

/// The descendant at a path, or else the first one of that name; "." is `root` itself.
base::Ref<SceneObject> FindPart(SceneObject& root, std::string_view path);

/// A clip whose tracks and events have found their targets below one object. Times are normalised.
class BoundClip {
public:
    /// Shares the channels that exist and adds the others. What cannot be bound is logged and left out.
    BoundClip(const AnimationClip& clip, SceneObject& root, std::deque<Channel>& channels);

    const AnimationClip& clip() const { return *_clip; }

    /// Makes the next `Sample` write the values that jump, even where their keys are the same as last time.
    void Rewind();
    void BeginFade(float seconds) const;
    void Claim() const;
    /// Values that jump are written only by the clip that `leads` a blend.
    void Sample(float time, float weight, bool leads);

    struct Event {
        float time = 0;
        WiredCall call;
    };
    const std::vector<Event>& events() const { return _events; }

private:
    struct Track {
        const std::vector<AnimationClip::Key>* keys = nullptr;
        Channel* channel = nullptr;
        Channel::Axes axes;
        std::vector<base::Vec4> numbers;       ///< For a channel that blends,
        std::vector<base::OwnedValue> values;  ///< and for one that does not.
        std::optional<size_t> assignedKey;
    };

    void BindTrack(const AnimationClip::Track& source, SceneObject& root, std::deque<Channel>& channels);
    void BindEvent(const AnimationClip::Event& source, SceneObject& root);

    const AnimationClip* _clip;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
};

}  // namespace engine
