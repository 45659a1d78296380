#include "fuzz/running_game.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <httplib.h>

#include "app/application.h"
#include "base/date_time.h"
#include "base/error.h"
#include "base/log.h"
#include "base/random.h"
#include "device/http.h"
#include "device/scratch_folder.h"
#include "sandbox/local_server.h"

namespace fuzz {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;

struct Game {
    device::ScratchFolder folder;
    std::optional<app::Application> application;
};

std::optional<Game> game;

}  // namespace

void RunningGame::Start(std::string_view sandbox) {
    if (game) return;
    // The HTTP library makes a static on the first request that a server reads, and the end of the process would
    // destroy it while the game's servers still answer: one request before the game starts makes it outlive them.
    {
        const sandbox::LocalServer first(
            [](const sandbox::LocalServer::Request&) { return sandbox::LocalServer::Response{}; });
        httplib::Client(first.url()).Get("/");
    }
    base::Random::Seed(1);
    base::WallClock::Fix(base::DateTime(2026, 3, 14, 12));
    game.emplace();
    app::ApplicationOptions options{.dataFolder = game->folder.path()};
    if (!sandbox.empty()) {
        options.sandboxFile = game->folder.path() / "sandbox.yaml";
        std::ofstream(*options.sandboxFile) << sandbox;
    }
    game->application.emplace(options);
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

bool RunningGame::StepUntil(const std::function<bool()>& condition, int frames) {
    for (; frames > 0; --frames) {
        if (condition()) return true;
        device::Http::WaitUntilIdle(10);
        Step();
    }
    return condition();
}

void RunningGame::Wait(double seconds) {
    base::WallClock::Advance(base::TimeSpan::FromSeconds(seconds));
    game->application->engine().Step(seconds);
    if (base::ReportedExceptionCount() > 0) Fail("an exception reached the frame loop");
}

// Only the targets that play against the game define it.
__attribute__((weak)) std::string_view GameSandbox();

void Fail(std::string_view message) {
    std::fprintf(stderr, "fuzz target failed: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace fuzz

/// Before the first input: a silent log, so that a long run prints only what the fuzzer says, and the game where the
/// target plays against it.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    base::SetLogSink([](base::LogLevel, std::string_view) {});
    if (&fuzz::GameSandbox != nullptr) fuzz::RunningGame::Start(fuzz::GameSandbox());
    return 0;
}
