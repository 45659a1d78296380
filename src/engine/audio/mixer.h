#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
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
    struct Channel;

    std::vector<Channel> _channels;  ///< Empty without a device.
    Limiter _limiter;                ///< Belongs to the audio thread.
    bool _isPaused = false;
};

}  // namespace engine
