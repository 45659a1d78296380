#pragma once

#include <future>
#include <span>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// Hertz. In data: a number, or a note such as `C5`, `F#4` or `Bb3`.
struct Pitch {
    static void Describe(base::TypeBuilder<Pitch>& type);

    float hertz = 440;
};

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// One line of a sound's recipe: notes of one timbre, played one after another. Times are seconds.
struct Voice {
    static void Describe(base::TypeBuilder<Voice>& type);

    Wave wave = Wave::Sine;
    std::vector<Pitch> notes{Pitch{}};  ///< For noise, the pitch above which it is dulled.
    float start = 0;
    float step = 0.1f;  ///< From one note to the next; 0 makes a chord.
    float length = 0.2f;
    float attack = 0.004f;
    float decay = 3;    ///< The power by which a note fades over its length; near 0 it holds.
    float slide = 0;    ///< Semitones that a note glides over its length.
    float vibrato = 0;  ///< Semitones.
    float volume = 0.5f;
};

/// A sound, synthesised from its voices on a thread of its own once it is loaded, so that loading goes on meanwhile.
class AudioClip : public Asset {
public:
    static void Describe(base::TypeBuilder<AudioClip>& type);

    static constexpr int SAMPLE_RATE = 44100;

    /// Mono, between -1 and 1. Waits for the synthesis if it is not done yet.
    std::span<const float> samples() const;
    float length() const { return static_cast<float>(samples().size()) / SAMPLE_RATE; }

    /// Throws for a recipe that cannot be played, before anything is synthesised.
    void OnLoaded() override;

    std::vector<Voice> voices;

private:
    mutable std::future<std::vector<float>> _synthesis;
    mutable std::vector<float> _samples;
};

}  // namespace engine
