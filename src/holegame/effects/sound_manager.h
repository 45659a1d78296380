#pragma once

#include "framework/core/singletons.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// The game's sounds, by id.
class SoundManager : public QAL::SafeInstancedBehaviour<SoundManager> {
public:
    static void Describe(base::TypeBuilder<SoundManager>& type);

    /// In data: `[id, clip]`.
    struct Sound {
        static void Describe(base::TypeBuilder<Sound>& type);

        std::string id;
        base::Shared<engine::AudioClip> sound;
    };

    /// Plays one of the sounds with this id, over whatever is playing, unless the player has switched sound off.
    static void PlaySound(std::string_view id);

    std::vector<Sound> sounds;
    base::Ref<engine::AudioSource> source;
};
