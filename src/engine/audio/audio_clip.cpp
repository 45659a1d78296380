/*
 * Turns a clip's recipe of voices into mono samples. `OnLoaded` checks the notes on the calling
 * thread, then starts `Synthesise` on another. That adds note upon note into one buffer, each with
 * a fresh `Oscillator` and its own envelope, and scales the sum down if it is too loud. The first
 * call of `samples` after a load waits for the result and keeps it; before `OnLoaded` there is
 * nothing to hear.
 */
#include "engine/audio/audio_clip.h"

#include <random>

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"

namespace engine {
namespace {

constexpr float MAX_SECONDS = 30;
constexpr float LOUDEST_SAMPLE = 0.9f;
/// However a note ends, it fades for this long, so that it does not click.
constexpr float RELEASE_SECONDS = 0.008f;
constexpr float VIBRATO_HERTZ = 7;
constexpr float SECONDS_PER_SAMPLE = 1.0f / AudioClip::SAMPLE_RATE;
constexpr float TURN = 2 * base::PI;

float Transposed(float hertz, float semitones) { return hertz * std::exp2(semitones / 12); }

// A letter's place in `NAMES` is its distance from C in semitones, so Bb3 is 3 * 12 + 11 - 1 = 46
// semitones above C0, about 233 Hz. Text that begins with no note letter is read as hertz.
void ParsePitch(Pitch& pitch, std::string_view text) {
    constexpr std::string_view NAMES = "C D EF G A B";  // Each at its semitone.
    constexpr float C0_HERTZ = 16.3516f;
    // A leading space would be found in `NAMES` too, hence the test for it.
    const size_t letter = text.empty() || text[0] == ' ' ? std::string_view::npos : NAMES.find(text[0]);
    if (letter == std::string_view::npos) {
        pitch.hertz = base::TryParse<float>(text).value_or(0);
        if (pitch.hertz > 0 && pitch.hertz < AudioClip::SAMPLE_RATE / 2.0f) return;
    } else {
        const int accidental = text.substr(1, 1) == "#" ? 1 : text.substr(1, 1) == "b" ? -1 : 0;
        const int octave = text.back() - '0';
        pitch.hertz = Transposed(C0_HERTZ, static_cast<float>(octave * 12 + static_cast<int>(letter) + accidental));
        if (std::ssize(text) == 2 + std::abs(accidental) && octave >= 0 && octave <= 9) return;
    }
    throw base::FormatError("expected a note such as C5 or an audible number of hertz, not '{}'", text);
}

/// Makes the samples of one note. Square and saw waves have only their first harmonics, which keeps them gentle.
class Oscillator {
public:
    explicit Oscillator(Wave wave) : _wave(wave) {}

    /// `fade` falls from 1 to 0 over the note.
    float Next(float hertz, float fade) {
        // The phase is carried from sample to sample, so a gliding pitch makes no jump. Wrapping
        // it at a full turn is inaudible because the harmonics have whole orders.
        _phase = std::fmod(_phase + TURN * hertz * SECONDS_PER_SAMPLE, TURN);
        // A harmonic above half the sample rate would fold back as a false lower tone. A saw at
        // 5000 Hz thus loses its fifth, at 25000 Hz.
        const auto harmonic = [&](float order) {
            return hertz * order < AudioClip::SAMPLE_RATE / 2.0f ? std::sin(_phase * order) : 0;
        };
        switch (_wave) {
            case Wave::Sine: return harmonic(1);
            case Wave::Triangle: return 0.85f * (harmonic(1) - harmonic(3) / 9 + harmonic(5) / 25);
            case Wave::Square: return harmonic(1) + harmonic(3) / 3 + harmonic(5) / 5 + harmonic(7) / 7;
            case Wave::Saw:
                return 0.6f * (harmonic(1) + harmonic(2) / 2 + harmonic(3) / 3 + harmonic(4) / 4 + harmonic(5) / 5);
            case Wave::Bell:
                return 0.75f * harmonic(1) + 0.25f * fade * harmonic(2) + 0.25f * std::pow(fade, 6.0f) * harmonic(4);
            case Wave::Noise: break;
        }
        const float white = static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
        const float openness = 1 - std::exp(-TURN * hertz * SECONDS_PER_SAMPLE);
        _dulled += (white - _dulled) * openness;
        // Dulling takes loudness away, which is given back.
        return openness > 0 ? _dulled / std::sqrt(openness) : 0;
    }

private:
    Wave _wave;
    float _phase = 0;
    float _dulled = 0;
    std::minstd_rand _noise;  // NOLINT(cert-msc51-cpp): a recipe always gives the same sound.
};

float StartOfNote(const Voice& voice, size_t index) { return voice.start + voice.step * static_cast<float>(index); }

void CheckNote(const Voice& voice, float start) {
    // Written as a negation so that NaN fails too. `AddNote` relies on this check when it turns
    // times into unsigned sample counts.
    if (!(start >= 0 && voice.length > 0 && start + voice.length <= MAX_SECONDS)) {
        throw base::Error("expected notes that have a length and lie within {} seconds", MAX_SECONDS);
    }
}

void AddNote(std::vector<float>& samples, const Voice& voice, Pitch pitch, float start) {
    const auto first = static_cast<size_t>(start * AudioClip::SAMPLE_RATE);
    const auto count = static_cast<size_t>(voice.length * AudioClip::SAMPLE_RATE);
    // Grows the buffer but never shortens it, as an earlier note may end later.
    samples.resize(std::max(samples.size(), first + count));

    Oscillator oscillator(voice.wave);
    for (size_t index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) * SECONDS_PER_SAMPLE;
        const float progress = base::Clamp01(time / voice.length);
        // The smallest of the three wins: a 6 ms note with a 4 ms attack gets no higher than 0.5,
        // 2 ms in. An attack of 0 counts as one sample, which avoids a division by zero.
        const float edges = std::min(
            {time / std::max(voice.attack, SECONDS_PER_SAMPLE), (voice.length - time) / RELEASE_SECONDS, 1.0f});
        const float bend = voice.slide * progress + voice.vibrato * std::sin(TURN * VIBRATO_HERTZ * time);
        // With the default decay of 3, a note is down to 0.125 halfway through.
        const float loudness = voice.volume * edges * std::pow(1 - progress, std::max(voice.decay, 0.0f));
        samples[first + index] += oscillator.Next(Transposed(pitch.hertz, bend), 1 - progress) * loudness;
    }
}

std::vector<float> Synthesise(const std::vector<Voice>& voices) {
    std::vector<float> samples;
    for (const Voice& voice : voices) {
        for (size_t index = 0; index < voice.notes.size(); ++index) {
            AddNote(samples, voice, voice.notes[index], StartOfNote(voice, index));
        }
    }
    // Starting from the limit leaves quieter clips as they are and keeps silence from dividing by
    // zero; a peak of 1.8 halves everything.
    float peak = LOUDEST_SAMPLE;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample *= LOUDEST_SAMPLE / peak;
    return samples;
}

}  // namespace

void Pitch::Describe(base::TypeBuilder<Pitch>& type) { type.FromText(ParsePitch).Field("hertz", &Pitch::hertz); }

void Voice::Describe(base::TypeBuilder<Voice>& type) {
    type.Field("wave", &Voice::wave)
        .Field("notes", &Voice::notes)
        .Field("start", &Voice::start)
        .Field("step", &Voice::step)
        .Field("length", &Voice::length)
        .Field("attack", &Voice::attack)
        .Field("decay", &Voice::decay)
        .Field("slide", &Voice::slide)
        .Field("vibrato", &Voice::vibrato)
        .Field("volume", &Voice::volume);
}

void AudioClip::Describe(base::TypeBuilder<AudioClip>& type) { type.Field("voices", &AudioClip::voices); }

void AudioClip::OnLoaded() {
    for (const Voice& voice : voices) {
        for (size_t index = 0; index < voice.notes.size(); ++index) CheckNote(voice, StartOfNote(voice, index));
    }
    _samples.clear();
    // `std::async` copies the voices, so changing them later does not disturb the thread.
    _synthesis = std::async(std::launch::async, Synthesise, voices);
}

std::span<const float> AudioClip::samples() const {
    // `get` leaves the future invalid, so this happens once per load. An exception from the
    // synthesis comes out here.
    if (_synthesis.valid()) _samples = _synthesis.get();
    return _samples;
}

}  // namespace engine
