// Runs a fuzz target over files, as libFuzzer would over its corpus: each file named, and each file in a folder named.
// A target that fails aborts; so a replay that returns has found nothing. With -rss_limit_mb=N, as libFuzzer spells
// it, an input that makes the process hold more than N MB above what it held before the input fails too.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/running_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

constexpr std::string_view RSS_LIMIT_OPTION = "-rss_limit_mb=";
constexpr int64_t KIB_IN_MIB = 1024;

/// A line such as "VmHWM:  1234 kB" of the kernel's account of this process, in KiB.
int64_t StatusKib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':') return std::atoll(line.c_str() + field.size() + 1);
    }
    std::fprintf(stderr, "the kernel tells no %.*s of this process\n", static_cast<int>(field.size()), field.data());
    std::abort();
}

/// Starts the peak of resident memory again from what is resident now.
void ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    if (!clear.flush()) {
        std::fprintf(stderr, "the peak of resident memory cannot be reset\n");
        std::abort();
    }
}

void Replay(const std::filesystem::path& file, int64_t rssLimitMib) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::printf("%s\n", file.filename().c_str());
    std::fflush(stdout);
    if (rssLimitMib > 0) ResetPeak();
    const int64_t before = rssLimitMib > 0 ? StatusKib("VmRSS") : 0;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (rssLimitMib <= 0) return;
    const int64_t grown = (StatusKib("VmHWM") - before) / KIB_IN_MIB;
    if (grown > rssLimitMib) {
        std::fprintf(stderr, "%s: held %lld MB more than before it, over the limit of %lld MB\n", file.c_str(),
                     static_cast<long long>(grown), static_cast<long long>(rssLimitMib));
        std::abort();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    int64_t rssLimitMib = 0;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.starts_with(RSS_LIMIT_OPTION)) {
            rssLimitMib = std::atoll(argv[index] + RSS_LIMIT_OPTION.size());
            continue;
        }
        const std::filesystem::path path = argument;
        if (!std::filesystem::is_directory(path)) {
            Replay(path, rssLimitMib);
            ++count;
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(path)) files.push_back(entry.path());
        std::ranges::sort(files);
        for (const auto& file : files) Replay(file, rssLimitMib), ++count;
    }
    if (count == 0) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...: found no input\n", argv[0]);
        return 1;
    }
    fuzz::RunningGame::Stop();
    std::printf("%d inputs, no finding\n", count);
    return 0;
}
