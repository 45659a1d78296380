#include <cstdlib>
#include <thread>

#include "device/files.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Sounds = test::EngineTest;

constexpr float ROUNDING = 1e-5f;

float PeakOf(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

int CyclesIn(std::span<const float> samples) {
    int cycles = 0;
    for (size_t index = 1; index < samples.size(); ++index) cycles += samples[index - 1] <= 0 && samples[index] > 0;
    return cycles;
}

TEST_F(Sounds, ARecipeGivesItsNotesInTurnWithoutClicksOrClipping) {
    WriteAsset("tune.yaml", "AudioClip: [{notes: [A4, Eb5, 1000], step: 1, length: 1, decay: 0, volume: 3}]");
    const auto clip = Assets::Load<AudioClip>("tune");
    ASSERT_FLOAT_EQ(clip->length(), 3);
    size_t second = 0;
    for (const int hertz : {440, 622, 1000}) {
        EXPECT_NEAR(CyclesIn(clip->samples().subspan(second++ * AudioClip::SAMPLE_RATE, AudioClip::SAMPLE_RATE)), hertz,
                    2);
    }
    EXPECT_LE(PeakOf(clip->samples()), 1);
    EXPECT_LT(PeakOf(clip->samples().last(4)), 0.02f);
}

TEST_F(Sounds, AFaultyRecipeIsAnError) {
    int count = 0;
    for (const std::string_view voice :
         {"{notes: [H4]}", "{notes: [C]}", "{notes: [-5]}", "{length: 0}", "{start: 1e9}"}) {
        const std::string name = fmt::format("bad{}", ++count);
        WriteAsset(name + ".yaml", fmt::format("AudioClip: [{}]", voice));
        EXPECT_THROW(Assets::Load<AudioClip>(name), DataError) << voice;
    }
}

std::vector<float> Tone(float hertz, float amplitude, float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::SAMPLE_RATE));
    for (size_t index = 0; index < samples.size(); ++index) {
        samples[index] =
            amplitude * std::sin(2 * base::PI * hertz * static_cast<float>(index) / AudioClip::SAMPLE_RATE);
    }
    return samples;
}

TEST(Limiter, LetsQuietSoundThroughAndTurnsLoudSoundDownSmoothlyBeforeItArrives) {
    std::vector<float> heard = Tone(440, 0.5f, 0.5f);
    const std::vector<float> loud = Tone(440, 20, 0.5f);
    heard.insert(heard.end(), loud.begin(), loud.end());
    const std::vector<float> played = heard;
    Limiter limiter;
    // In blocks, as the audio device asks for them.
    for (size_t first = 0; first < heard.size(); first += 512) {
        limiter.Process(std::span(heard).subspan(first, std::min<size_t>(512, heard.size() - first)));
    }

    constexpr int LATE = Limiter::WINDOW_SAMPLES - 1;
    const size_t change = played.size() / 2;
    for (size_t index = LATE; index < change; ++index) ASSERT_EQ(heard[index], played[index - LATE]) << index;
    EXPECT_LE(PeakOf(heard), Limiter::CEILING + ROUNDING);
    EXPECT_GT(PeakOf(std::span(heard).last(AudioClip::SAMPLE_RATE / 10)), Limiter::CEILING * 0.98f);
    // The gain, wherever the loud tone is far from zero, never jumps.
    std::optional<float> lastGain;
    for (size_t index = change + LATE; index < heard.size(); ++index) {
        if (std::abs(played[index - LATE]) < 1) continue;
        const float gain = heard[index] / played[index - LATE];
        if (lastGain) ASSERT_NEAR(gain, *lastGain, 1.01f / Limiter::WINDOW_SAMPLES) << "a step at " << index;
        lastGain = gain;
    }
}

// SDL's disk driver stands in for the sound card: it writes what would be heard to a file.
TEST(Mixer, ManySwallowsAtOnceStayWithinFullScale) {
    const test::TempFolder folder;
    const std::filesystem::path heard = folder.path() / "heard.raw";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    constexpr int VARIANTS = 5;
    constexpr int SWALLOWS = 30;
    float alone = 0;
    {
        const Engine engine({.display = Display::Window, .assetRoots = {test::SourceFolder() / "assets"}});
        const auto source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        for (int count = 0; count < SWALLOWS; ++count) {
            const auto clip = Assets::Load<AudioClip>(fmt::format("sounds/collect_{}", count % VARIANTS + 1));
            alone = std::max(alone, PeakOf(clip->samples()));
            source->PlayOneShot(clip);
        }
        const uintmax_t enough = std::filesystem::file_size(heard) + AudioClip::SAMPLE_RATE * sizeof(float);
        while (std::filesystem::file_size(heard) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string bytes = device::Files::Read(heard).value();
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    EXPECT_LE(PeakOf(samples), Limiter::CEILING + ROUNDING);
    EXPECT_GT(PeakOf(samples), alone * 1.5f) << "the sounds did not add up";
}

}  // namespace
}  // namespace engine
