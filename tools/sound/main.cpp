// Writes sounds to WAV files, to hear and measure them: each clip as synthesised, or a burst of clips played at
// once through the game's own mixer, as a player would hear it.

#include <cstdlib>
#include <fstream>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "base/log.h"
#include "device/files.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace {

using engine::AudioClip;

struct Options {
    std::vector<std::string> clips;
    std::filesystem::path output = ".";
    // Zero means the option was not given, since the command line accepts only positive counts;
    // main then writes each clip separately.
    int burst = 0;
    float spacing = 0;
};

/// Mono, 32-bit float, so that a sample beyond full scale shows as it is.
void WriteWav(const std::filesystem::path& file, std::span<const float> samples) {
    constexpr uint16_t FLOAT_FORMAT = 3;
    constexpr uint16_t CHANNELS = 1;
    constexpr uint16_t BITS = 32;
    constexpr uint32_t BYTE_RATE = AudioClip::SAMPLE_RATE * CHANNELS * BITS / 8;
    constexpr uint16_t BLOCK = CHANNELS * BITS / 8;
    const auto dataBytes = static_cast<uint32_t>(samples.size_bytes());
    std::ofstream out(file, std::ios::binary);
    // Copies the value's bytes as they lie in memory, so the argument's type fixes the width of
    // the header field.
    const auto put = [&out](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header, then the samples. For 100 samples, dataBytes is 400 and this field 436.
    put(uint32_t{36} + dataBytes);
    out.write("WAVEfmt ", 8);
    put(uint32_t{16});
    put(FLOAT_FORMAT);
    put(CHANNELS);
    put(uint32_t{AudioClip::SAMPLE_RATE});
    put(BYTE_RATE);
    put(BLOCK);
    put(BITS);
    out.write("data", 4);
    put(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
    // A stream that failed to open stays failed through the writes, so this also catches a missing
    // folder.
    if (!out) throw base::Error("Could not write '{}'", file.string());
    fmt::print("{}\n", file.string());
}

// Flattens the asset path so that no subfolder is needed: sounds/complete becomes
// sounds_complete.wav.
std::string FileName(std::string_view clip) {
    std::string name(clip);
    std::ranges::replace(name, '/', '_');
    return name + ".wav";
}

// Keeps the order of the options, which WriteEach relies on to pair a clip with its name.
std::vector<base::Shared<AudioClip>> Load(const Options& options) {
    std::vector<base::Shared<AudioClip>> clips;
    for (const std::string& path : options.clips) clips.push_back(engine::Assets::Load<AudioClip>(path));
    return clips;
}

void WriteEach(const Options& options) {
    // Declared before the clips, so that they are released while the engine still exists.
    const engine::Engine engine({.assetRoots = app::AssetRoots()});
    const std::vector<base::Shared<AudioClip>> clips = Load(options);
    for (size_t index = 0; index < clips.size(); ++index) {
        WriteWav(options.output / FileName(options.clips[index]), clips[index]->samples());
    }
}

/// SDL's disk driver stands in for the sound card and writes what would be heard, in real time, to a file.
void WriteBurst(const Options& options) {
    const std::filesystem::path heard = options.output / "burst.raw";
    // SDL reads these variables as it starts up, so they must be set before the engine is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    // Lives outside the block because it is needed after the engine, which is destroyed at the
    // block's end, before the recording is read.
    uintmax_t start = 0;
    {
        const engine::Engine engine({.display = engine::Display::Window, .assetRoots = app::AssetRoots()});
        const std::vector<base::Shared<AudioClip>> clips = Load(options);
        const auto source = engine::SceneObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        // Whatever was recorded while the clips loaded lies before this offset and is left out of
        // the result.
        start = std::filesystem::file_size(heard);
        float longest = 0;
        for (int index = 0; index < options.burst; ++index) {
            // Wraps around: two clips and a burst of 5 play as 0, 1, 0, 1, 0. The list is not
            // empty, as the argument is required.
            const base::Shared<AudioClip>& clip = clips[index % clips.size()];
            source->PlayOneShot(clip);
            longest = std::max(longest, clip->length());
            std::this_thread::sleep_for(std::chrono::duration<float>(options.spacing));
        }
        constexpr float AFTER_SECONDS = 0.2f;
        // Three sounds 0.1 s apart, the longest 0.5 s, give 0.3 + 0.5 + 0.2 = 1 second.
        const float seconds = options.spacing * static_cast<float>(options.burst) + longest + AFTER_SECONDS;
        // Truncates to whole samples before converting to bytes.
        const auto enough = start + static_cast<uintmax_t>(seconds * AudioClip::SAMPLE_RATE) * sizeof(float);
        while (std::filesystem::file_size(heard) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string bytes = device::Files::Read(heard).value();
    std::filesystem::remove(heard);
    // Takes everything after the offset, even beyond the awaited length, and drops an incomplete
    // last sample.
    std::vector<float> samples((bytes.size() - start) / sizeof(float));
    std::memcpy(samples.data(), bytes.data() + start, samples.size() * sizeof(float));
    WriteWav(options.output / "burst.wav", samples);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Writes sounds to WAV files.", "yumora-sound");
    commandLine.add_option("clips", options.clips, "Sounds of the assets, such as sounds/complete")->required();
    commandLine.add_option("-o,--output", options.output, "The folder to write to")->capture_default_str();
    commandLine.add_option("--burst", options.burst, "Plays this many of the clips, in turn, through the mixer")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--spacing", options.spacing, "Seconds between the sounds of a burst")
        ->check(CLI::Range(0.0f, 1.0f))
        ->capture_default_str();
    // Returns from main by itself on bad arguments or a request for help.
    CLI11_PARSE(commandLine, argc, argv);

    // Opening a file for writing does not create its folder; one that already exists is no error.
    std::filesystem::create_directories(options.output);
    options.burst > 0 ? WriteBurst(options) : WriteEach(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    base::Log(base::LogLevel::Error, error.what());
    return EXIT_FAILURE;
}
