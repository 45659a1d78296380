/*
 * Plays a random one of the clips that share an id, so several entries with the same id act as
 * variants of one sound.
 */
#include "holegame/effects/sound_manager.h"

#include "base/random.h"
#include "base/reflection/type_builder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/ui/base_settings_screen.h"

void SoundManager::Describe(base::TypeBuilder<SoundManager>& type) {
    type.Field("sounds", &SoundManager::sounds).Field("source", &SoundManager::source);
    // PlaySound is static, so a lambda that ignores the instance lets it be registered as a
    // method.
    type.Method("PlaySound", [](SoundManager&, const std::string& id) { PlaySound(id); });
}

void SoundManager::Sound::Describe(base::TypeBuilder<Sound>& type) {
    // The fields follow the order of the `[id, clip]` form used in data.
    type.Field("id", &Sound::id).Field("sound", &Sound::sound);
}

void SoundManager::PlaySound(std::string_view id) {
    if (!QAL::UI::BaseUISettingsScreen::soundEnabled()) return;
    const SoundManager& manager = *instance();
    // The number of matching entries to pass over before one is played.
    int skipped = base::Random::Range(0, static_cast<int>(std::ranges::count(manager.sounds, id, &Sound::id)));
    for (const Sound& entry : manager.sounds) {
        // Only a match counts down. With three matches and `skipped` at 1, the first lowers it to
        // 0, the second plays, and the third finds -1. An unknown id plays nothing.
        if (entry.id == id && skipped-- == 0) manager.source->PlayOneShot(entry.sound);
    }
}
