#include "engine/audio/mixer.h"

#include <SDL.h>

#include "base/log.h"
#include "engine/engine.h"

namespace engine {
namespace {

/// About 12 ms between a swallow and its sound.
constexpr int BUFFER_SAMPLES = 512;
/// SDL converts to whatever the device takes, so that the clips are played from where they are.
constexpr int NO_CHANGES_ALLOWED = 0;

Mixer* currentMixer = nullptr;

/// Holds the device's lock, which the audio thread holds while it mixes a block.
class AudioLock {
public:
    explicit AudioLock(uint32_t device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~AudioLock() { SDL_UnlockAudioDevice(_device); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    uint32_t _device;
};

}  // namespace

Mixer::Mixer(const EngineOptions& options) {
    currentMixer = this;
    if (options.display == Display::Headless) return;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = BUFFER_SAMPLES;
    wanted.callback = FillBlock;
    wanted.userdata = this;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, NO_CHANGES_ALLOWED);
    }
    if (_device == 0) {
        base::LogInfo("There is no audio device, so the game is silent ({})", SDL_GetError());
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

Mixer::~Mixer() {
    currentMixer = nullptr;
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer& Mixer::current() {
    if (!currentMixer) throw base::Error("Sound needs a running engine");
    return *currentMixer;
}

void Mixer::Play(const base::Shared<AudioClip>& clip, float volume) {
    // Waits for the synthesis here, not under the lock, where the audio thread would wait too.
    const bool isEmpty = clip->samples().empty();
    if (_device == 0 || isEmpty) return;
    base::Shared<AudioClip> replaced;  // Let go of once the lock is released.
    const AudioLock lock(_device);
    replaced = _channels.Play(clip, volume);
}

void Mixer::PollDevice() {
    const bool isPaused = Engine::current().isPaused();
    if (_device == 0 || std::exchange(_isPaused, isPaused) == isPaused) return;
    const AudioLock lock(_device);
    _channels.SetPaused(isPaused);
}

void Mixer::FillBlock(void* mixer, uint8_t* stream, int byteCount) {
    auto& self = *static_cast<Mixer*>(mixer);
    const std::span block(reinterpret_cast<float*>(stream), byteCount / sizeof(float));
    self._channels.MixInto(block);
    self._limiter.Process(block);
}

}  // namespace engine
