#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

/// The mixer's channels: which sound each plays, how loud, and how far it has got. The audio thread sums them into each
/// block that the device asks for; the main thread starts sounds. Whoever owns it keeps the two apart.
class ChannelMix {
public:
    static constexpr int CHANNEL_COUNT = 32;

    /// Starts the clip on a free channel, or else on the one whose sound started first. `volume` is a gain, clamped to
    /// 0..1. Returns the clip that the channel held before, so that the caller lets it go outside the audio thread's
    /// lock. The clip's samples must be synthesised already.
    base::Shared<AudioClip> Play(const base::Shared<AudioClip>& clip, float volume);

    /// Holds every sound that is playing where it is, or lets them go on. A sound started while paused is heard.
    void SetPaused(bool paused);

    /// Writes the sum of the channels over `block`, and moves each on by as much. Allocates nothing and frees nothing:
    /// a channel whose sound is over keeps its clip until it plays another.
    void MixInto(std::span<float> block);

private:
    struct Channel {
        base::Shared<AudioClip> clip;  ///< Keeps the samples alive while the audio thread reads them.
        std::span<const float> left;   ///< What is still to be heard; empty once the sound is over.
        float volume = 0;
        uint64_t start = 0;  ///< The order in which the sounds started.
        bool isPaused = false;
    };

    std::array<Channel, CHANNEL_COUNT> _channels;
    uint64_t _started = 0;
};

}  // namespace engine
