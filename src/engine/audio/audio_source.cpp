/*
 * Passes a clip on to the running mixer at the source's volume times the call's scale.
 */
#include "engine/audio/audio_source.h"

#include "base/reflection/type_builder.h"
#include "engine/audio/mixer.h"

namespace engine {

void AudioSource::Describe(base::TypeBuilder<AudioSource>& type) {
    type.Field("volume", &AudioSource::volume).Field("mute", &AudioSource::mute);
}

void AudioSource::PlayOneShot(const base::Shared<AudioClip>& clip, float volumeScale) {
    // Returns before asking for the mixer, which throws when there is none.
    if (mute || !isActiveAndEnabled()) return;
    Mixer::current().Play(clip, volume * volumeScale);
}

}  // namespace engine
