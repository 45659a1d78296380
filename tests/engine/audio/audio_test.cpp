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

// SDL's disk driver stands in for the sound card: it writes what would be heard to a file.
TEST(Mixer, OverlappingSoundsAddUpButNeverClip) {
    const test::TempFolder folder;
    const std::filesystem::path heard = folder.path() / "heard.raw";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    {
        const Engine engine({.display = Display::Window, .assetRoots = {test::SourceFolder() / "assets"}});
        const auto clip = base::MakeShared<AudioClip>();
        clip->voices = {{.length = 1, .decay = 0, .volume = 0.3f}};
        clip->OnLoaded();
        const auto source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        for (int count = 0; count < 50; ++count) source->PlayOneShot(clip);

        const uintmax_t enough = std::filesystem::file_size(heard) + clip->samples().size_bytes() / 4;
        while (std::filesystem::file_size(heard) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string bytes = device::Files::Read(heard).value();
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    EXPECT_NEAR(PeakOf(samples), Limiter::CEILING, 0.01f);
    const auto flattened =
        std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > Limiter::CEILING * 0.99f; });
    EXPECT_LT(flattened, std::ssize(samples) / 5);
}

}  // namespace
}  // namespace engine
