/*
 * Keeps for each channel a view of the samples still to be heard, which `Play` sets and `MixInto`
 * shortens block by block until it is empty and the channel counts as free.
 */
#include "engine/audio/channel_mix.h"

#include <algorithm>

#include "base/math/scalar.h"

namespace engine {

base::Shared<AudioClip> ChannelMix::Play(const base::Shared<AudioClip>& clip, float volume) {
    const auto isFree = [](const Channel& channel) { return channel.left.empty(); };
    auto channel = std::ranges::find_if(_channels, isFree);
    // `_started` only rises, so the lowest number marks the oldest sound.
    if (channel == _channels.end()) channel = std::ranges::min_element(_channels, {}, &Channel::start);
    base::Shared<AudioClip> replaced = std::exchange(channel->clip, clip);
    channel->left = clip->samples();
    channel->volume = base::Clamp01(volume);
    channel->start = ++_started;
    channel->isPaused = false;
    return replaced;
}

void ChannelMix::SetPaused(bool paused) {
    for (Channel& channel : _channels) channel.isPaused = paused;
}

void ChannelMix::MixInto(std::span<float> block) {
    std::ranges::fill(block, 0.0f);
    for (Channel& channel : _channels) {
        if (channel.isPaused || channel.left.empty()) continue;
        // With 200 samples left and a block of 512, 200 are added and the channel falls free.
        const size_t count = std::min(block.size(), channel.left.size());
        for (size_t index = 0; index < count; ++index) block[index] += channel.left[index] * channel.volume;
        channel.left = channel.left.subspan(count);
    }
}

}  // namespace engine
