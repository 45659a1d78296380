#include "fuzz/running_game.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/application.h"
#include "base/date_time.h"
#include "base/error.h"
#include "base/log.h"
#include "base/random.h"
#include "device/scratch_folder.h"

namespace fuzz {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;

struct Game {
    device::ScratchFolder folder;
    std::optional<app::Application> application;
};

std::optional<Game> game;

}  // namespace

void RunningGame::Start() {
    if (game) return;
    base::Random::Seed(1);
    base::WallClock::Fix(base::DateTime(2026, 3, 14, 12));
    game.emplace();
    game->application.emplace(app::ApplicationOptions{.dataFolder = game->folder.path()});
    // After the game's statics, so that it runs before they go.
    std::atexit(Stop);
    Step(30);
}

void RunningGame::Stop() { game.reset(); }

void RunningGame::Step(int frames) {
    for (; frames > 0; --frames) {
        base::WallClock::Advance(base::TimeSpan::FromSeconds(FRAME_SECONDS));
        game->application->engine().Step(FRAME_SECONDS);
        if (base::ReportedExceptionCount() > 0) Fail("an exception reached the frame loop");
    }
}

void Fail(std::string_view message) {
    std::fprintf(stderr, "fuzz target failed: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace fuzz

/// Before the first input: a silent log, so that a long run prints only what the fuzzer says.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    base::SetLogSink([](base::LogLevel, std::string_view) {});
    return 0;
}
