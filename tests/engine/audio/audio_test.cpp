/*
 * Checks sound on its way from recipe to device: clips made from YAML recipes, the limiter run on
 * plain buffers, the channel mix drawn block by block, and lastly a whole engine that plays into a
 * file. Expected output is computed from the clips' own samples or from generated tones, so a
 * shift by a single sample would show. Limiter and ChannelMix carry state from one block to the
 * next, so blocks have to be passed in playing order. The engine test reads its file after the
 * engine is gone.
 */
#include <cstdlib>
#include <thread>

#include "device/files.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/channel_mix.h"
#include "engine/audio/limiter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Sounds = test::EngineTest;

// Slack for float rounding where a peak is held against the limiter's ceiling.
constexpr float ROUNDING = 1e-5f;

float PeakOf(std::span<const float> samples) {
    // With a projection, max still returns the original, signed sample, so the outer abs is
    // needed: {-0.9, 0.5} gives -0.9 and then 0.9. The span must not be empty, as an empty range
    // has no maximum.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

int CyclesIn(std::span<const float> samples) {
    int cycles = 0;
    // Counts upward crossings. A zero counts as below, so a wave that starts at exactly 0 has its
    // first rise counted: 0, 0.5, -0.5, 0.5 gives 2.
    for (size_t index = 1; index < samples.size(); ++index) cycles += samples[index - 1] <= 0 && samples[index] > 0;
    return cycles;
}

TEST_F(Sounds, ARecipeGivesItsNotesInTurnWithoutClicksOrClipping) {
    // Three notes one second apart, each a second long, make the 3 seconds checked below. The
    // volume of 3 is there to drive the recipe past full scale.
    WriteAsset("tune.yaml", "AudioClip: [{notes: [A4, Eb5, 1000], step: 1, length: 1, decay: 0, volume: 3}]");
    const auto clip = Assets::Load<AudioClip>("tune");
    ASSERT_FLOAT_EQ(clip->length(), 3);
    size_t second = 0;
    for (const int hertz : {440, 622, 1000}) {
        // In a slice of one second the number of cycles is the frequency in hertz. The tolerance
        // of 2 covers cycles cut at the slice's edges and the fraction of Eb5, which is about
        // 622.25.
        EXPECT_NEAR(CyclesIn(clip->samples().subspan(second++ * AudioClip::SAMPLE_RATE, AudioClip::SAMPLE_RATE)), hertz,
                    2);
    }
    EXPECT_LE(PeakOf(clip->samples()), 1);
    // With no decay the last note is at full strength up to its end, so near silence in the last
    // four samples shows that it is faded out and not cut off.
    EXPECT_LT(PeakOf(clip->samples().last(4)), 0.02f);
}

TEST_F(Sounds, AFaultyRecipeIsAnError) {
    int count = 0;
    for (const std::string_view voice :
         {"{notes: [H4]}", "{notes: [C]}", "{notes: [-5]}", "{length: 0}", "{start: 1e9}"}) {
        // A name of its own for each recipe keeps one faulty asset from standing in for the next.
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
    // Process works in place, so the input is kept here for comparison.
    const std::vector<float> played = heard;
    Limiter limiter;
    // In blocks, as the audio device asks for them.
    for (size_t first = 0; first < heard.size(); first += 512) {
        limiter.Process(std::span(heard).subspan(first, std::min<size_t>(512, heard.size() - first)));
    }

    // The output lags the input by this many samples, so heard[index] belongs to played[index -
    // LATE]. The lag is what lets the gain fall before a loud sample comes out.
    constexpr int LATE = Limiter::WINDOW_SAMPLES - 1;
    const size_t change = played.size() / 2;
    // Exact equality, since up to this point no loud sample has entered the limiter and its gain
    // has to be exactly 1.
    for (size_t index = LATE; index < change; ++index) ASSERT_EQ(heard[index], played[index - LATE]) << index;
    EXPECT_LE(PeakOf(heard), Limiter::CEILING + ROUNDING);
    // The other side of the ceiling check: a steady loud tone should end up just below the
    // ceiling, not turned down further than it needs.
    EXPECT_GT(PeakOf(std::span(heard).last(AudioClip::SAMPLE_RATE / 10)), Limiter::CEILING * 0.98f);
    // The gain, wherever the loud tone is far from zero, never jumps.
    std::optional<float> lastGain;
    for (size_t index = change + LATE; index < heard.size(); ++index) {
        // Near a zero crossing the quotient below would be mostly rounding error, so input below
        // 1, of an amplitude of 20, is skipped.
        if (std::abs(played[index - LATE]) < 1) continue;
        const float gain = heard[index] / played[index - LATE];
        // A gain that moves by at most 1 in the course of a window changes by at most 1 /
        // WINDOW_SAMPLES per sample. The factor 1.01 leaves room for rounding.
        if (lastGain) ASSERT_NEAR(gain, *lastGain, 1.01f / Limiter::WINDOW_SAMPLES) << "a step at " << index;
        lastGain = gain;
    }
}

class Channels : public test::EngineTest {
protected:
    /// A tone of `seconds`, at full volume throughout.
    base::Shared<AudioClip> ToneClip(std::string_view name, std::string_view note, float seconds) {
        WriteAsset(fmt::format("{}.yaml", name),
                   fmt::format("AudioClip: [{{notes: [{}], length: {}, decay: 0, volume: 1}}]", note, seconds));
        return Assets::Load<AudioClip>(name);
    }
};

/// What the channels give in `blocks` blocks of the device's size.
std::vector<float> Mix(ChannelMix& mix, int blocks) {
    constexpr size_t DEVICE_BLOCK = 512;
    std::vector<float> heard(static_cast<size_t>(blocks) * DEVICE_BLOCK);
    for (size_t first = 0; first < heard.size(); first += DEVICE_BLOCK) {
        mix.MixInto(std::span(heard).subspan(first, DEVICE_BLOCK));
    }
    return heard;
}

/// The sample, or silence past the end.
float At(std::span<const float> samples, size_t index) { return index < samples.size() ? samples[index] : 0; }

TEST_F(Channels, AddUpTheirSoundsEachAtItsVolumeUntilItEnds) {
    const auto low = ToneClip("low", "A4", 0.05f);
    const auto high = ToneClip("high", "E6", 0.03f);
    ChannelMix mix;
    mix.Play(low, 1.5f);  // No louder than as it was made.
    mix.Play(high, 0.5f);
    mix.Play(high, -1);  // Silent.
    const std::vector<float> heard = Mix(mix, 6);
    // Makes sure that the mix runs past the end of the longer clip, so that the silence after it
    // is compared too.
    ASSERT_GT(heard.size(), low->samples().size());
    for (size_t index = 0; index < heard.size(); ++index) {
        ASSERT_FLOAT_EQ(heard[index], At(low->samples(), index) + At(high->samples(), index) * 0.5f) << index;
    }
}

TEST_F(Channels, ASoundThatIsOverFreesItsChannelAndOtherwiseTheOldestMakesRoom) {
    const auto first = ToneClip("first", "A4", 1);
    const auto brief = ToneClip("brief", "A5", 0.005f);
    const auto others = ToneClip("others", "C5", 1);
    const auto late = ToneClip("late", "E5", 1);
    ChannelMix mix;
    // Play gives back the clip that had to leave its channel. An empty result means that a channel
    // was taken which had held none.
    EXPECT_FALSE(mix.Play(first, 1));
    EXPECT_FALSE(mix.Play(brief, 1));
    // Starts at 2 because first and brief already have a channel each, so this fills up the rest
    // exactly.
    for (int count = 2; count < ChannelMix::CHANNEL_COUNT; ++count) EXPECT_FALSE(mix.Play(others, 1)) << count;
    // Without this block no sound would have ended yet, and the first late one would push out the
    // oldest instead of brief.
    Mix(mix, 1);

    EXPECT_EQ(mix.Play(late, 1), brief) << "the channel whose sound is over, which kept its clip till now";
    EXPECT_EQ(mix.Play(late, 1), first);
    EXPECT_EQ(mix.Play(late, 1), others);
    const std::vector<float> heard = Mix(mix, 1);
    constexpr size_t PLAYED = 512;
    for (const size_t index : {size_t{0}, size_t{100}, size_t{511}}) {
        // Of 32 channels, first and brief gave up two and the oldest of others a third, which
        // leaves 32 - 3 = 29. Those are one block further on than the late ones, hence the offset.
        EXPECT_NEAR(heard[index], 3 * late->samples()[index] + 29 * others->samples()[PLAYED + index], 1e-4f) << index;
    }
}

TEST_F(Channels, PausingHoldsEachSoundWhereItIsWhileASoundStartedMeanwhileIsHeard) {
    const auto held = ToneClip("held", "A4", 0.1f);
    const auto meanwhile = ToneClip("meanwhile", "E5", 0.1f);
    const std::span<const float> heldSamples = held->samples();
    ChannelMix mix;
    mix.Play(held, 1);
    EXPECT_EQ(Mix(mix, 1), std::vector(heldSamples.begin(), heldSamples.begin() + 512));

    mix.SetPaused(true);
    EXPECT_THAT(Mix(mix, 2), testing::Each(0.0f));
    mix.Play(meanwhile, 1);
    const std::vector<float> whilePaused = Mix(mix, 1);
    mix.SetPaused(false);
    const std::vector<float> resumed = Mix(mix, 1);
    for (size_t index = 0; index < 512; ++index) {
        ASSERT_FLOAT_EQ(whilePaused[index], meanwhile->samples()[index]) << index;
        // The held sound goes on at sample 512, where it stood when the pause began, although
        // three blocks have been mixed since. The other has played one block by now.
        ASSERT_FLOAT_EQ(resumed[index], heldSamples[512 + index] + meanwhile->samples()[512 + index]) << index;
    }
}

// SDL's disk driver stands in for the sound card: it writes what would be heard to a file.
TEST(Mixer, ManySwallowsAtOnceStayWithinFullScale) {
    const test::TempFolder folder;
    const std::filesystem::path heard = folder.path() / "heard.raw";
    // SDL reads these variables when it starts its drivers, so they have to be set before the
    // engine is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    constexpr int VARIANTS = 5;
    constexpr int SWALLOWS = 30;
    float alone = 0;
    {
        // The engine lives in this inner block so that it is shut down, and no longer writes,
        // before the file is read.
        const Engine engine({.display = Display::Window, .assetRoots = {test::SourceFolder() / "assets"}});
        const auto source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        for (int count = 0; count < SWALLOWS; ++count) {
            // The files are numbered from 1: count 7 gives 7 % 5 + 1 = 3.
            const auto clip = Assets::Load<AudioClip>(fmt::format("sounds/collect_{}", count % VARIANTS + 1));
            alone = std::max(alone, PeakOf(clip->samples()));
            source->PlayOneShot(clip);
        }
        // Waits for as many new bytes as one second of mono float samples takes, counted from the
        // file's size after the sounds were started.
        const uintmax_t enough = std::filesystem::file_size(heard) + AudioClip::SAMPLE_RATE * sizeof(float);
        while (std::filesystem::file_size(heard) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string bytes = device::Files::Read(heard).value();
    // The division drops any bytes at the end that do not make up a whole float.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    EXPECT_LE(PeakOf(samples), Limiter::CEILING + ROUNDING);
    EXPECT_GT(PeakOf(samples), alone * 1.5f) << "the sounds did not add up";
}

}  // namespace
}  // namespace engine
