#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/channel_mix.h"
#include "engine/audio/limiter.h"
#include "engine/system.h"

namespace engine {

struct EngineOptions;

/// The audio device, for the engine's own use. Headless, or where there is none, it plays nothing.
class Mixer final : public System {
public:
    explicit Mixer(const EngineOptions& options);
    ~Mixer() override;

    static Mixer& current();

    /// When every channel is busy, the oldest sound makes room.
    void Play(const base::Shared<AudioClip>& clip, float volume);

    void PollDevice() override;

private:
    /// The device's callback, on the audio thread, which holds the device's lock meanwhile.
    static void FillBlock(void* mixer, uint8_t* stream, int byteCount);

    uint32_t _device = 0;  ///< 0 without a device.
    ChannelMix _channels;  ///< Shared with the audio thread, under the device's lock.
    Limiter _limiter;      ///< Belongs to the audio thread.
    bool _isPaused = false;
};

}  // namespace engine
