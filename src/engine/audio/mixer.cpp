#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/log.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr int CHANNEL_COUNT = 32;
/// About 12 ms between a swallow and its sound.
constexpr int BUFFER_SAMPLES = 512;
constexpr int ALL_CHANNELS = -1;

Mixer* currentMixer = nullptr;

void Limit(void* limiter, Uint8* stream, int byteCount) {
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), byteCount / sizeof(float)});
}

}  // namespace

/// Keeps a clip alive while the audio thread reads its samples.
struct Mixer::Channel {
    base::Shared<AudioClip> clip;
    Mix_Chunk chunk{};
};

Mixer::Mixer(const EngineOptions& options) {
    currentMixer = this;
    if (options.display == Display::Headless) return;
    // The device is held to the clips' own format, so that they are played from where they are.
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_F32SYS, 1, BUFFER_SAMPLES, nullptr, 0) != 0) {
        base::LogInfo("There is no audio device, so the game is silent ({})", SDL_GetError());
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _channels.resize(Mix_AllocateChannels(CHANNEL_COUNT));
    Mix_SetPostMix(Limit, &_limiter);
}

Mixer::~Mixer() {
    currentMixer = nullptr;
    if (_channels.empty()) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer& Mixer::current() {
    if (!currentMixer) throw base::Error("Sound needs a running engine");
    return *currentMixer;
}

void Mixer::Play(const base::Shared<AudioClip>& clip, float volume) {
    const std::span<const std::byte> bytes = std::as_bytes(clip->samples());
    if (_channels.empty() || bytes.empty()) return;
    int index = Mix_GroupAvailable(ALL_CHANNELS);
    if (index < 0) index = std::max(Mix_GroupOldest(ALL_CHANNELS), 0);
    Mix_HaltChannel(index);

    Channel& channel = _channels[index];
    channel.clip = clip;
    channel.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data()));
    channel.chunk.alen = static_cast<Uint32>(bytes.size());
    channel.chunk.volume = static_cast<Uint8>(base::RoundToInt(base::Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_PlayChannel(index, &channel.chunk, 0);
}

void Mixer::PollDevice() {
    const bool isPaused = Engine::current().isPaused();
    if (_channels.empty() || std::exchange(_isPaused, isPaused) == isPaused) return;
    isPaused ? Mix_Pause(ALL_CHANNELS) : Mix_Resume(ALL_CHANNELS);
}

}  // namespace engine
