#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips. Without an audio device it behaves the same, in silence.
class AudioSource : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<AudioSource>& type);

    /// Plays a clip once, over whatever is playing. A source that is switched off plays nothing.
    void PlayOneShot(const base::Shared<AudioClip>& clip, float volumeScale = 1);

    float volume = 1;
    bool mute = false;
};

}  // namespace engine
