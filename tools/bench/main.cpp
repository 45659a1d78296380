// Measures the game's speed and memory, each figure beside its target. Run by scripts/bench on a release build.
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "allocation_counter.h"
#include "base/date_time.h"
#include "base/log.h"
#include "base/random.h"
#include "device/scratch_folder.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_driver.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/hole/player_character.h"
#include "holegame/levels/level.h"
#include "holegame/levels/level_database.h"
#include "holegame/serving/end_game_scene.h"
#include "holegame/ui/ui_cross_promo_demo.h"
#include "playtest/autoplay.h"
#include "playtest/campaign.h"
#include "playtest/session.h"

namespace {

using playtest::Session;
using playtest::Spread;
using Clock = std::chrono::steady_clock;

constexpr std::string_view MENU_TEXT = "DRAG TO PLAY";
constexpr double MAX_MENU_SECONDS = 10;
constexpr std::string_view REWARDS_ENTRY = "Menu/Panel/Rewards/Panel/Profile";
constexpr std::string_view DASHBOARD_CLOSE = "RewardsDashboard/Panel/Box/Close";
constexpr std::array<std::string_view, 5> DASHBOARD_TABS{"Quests", "Earn", "Player", "Rank", "Shop"};
/// Until the rewards entry shows, or the dashboard after a press on it: the first sign-in may take this long.
constexpr double MAX_DASHBOARD_SECONDS = 30;
/// On a page before its frames are timed, as its lists are built and its pictures arrive.
constexpr double SECONDS_TO_FILL_A_PAGE = 1;
constexpr double SECONDS_PER_PAGE = 2;
/// What the player sees of the dashboard at each of the openings that memory is measured after.
constexpr double SECONDS_OF_AN_OPENING = 0.5;
constexpr std::string_view PLAYING_VIDEO_TEXT = "Tap the video to open its store page";
constexpr double MAX_DOWNLOAD_SECONDS = 30;
constexpr double SECONDS_OF_VIDEO = 5;
constexpr double SLOWEST_FRAME_MS = 33;
/// Frames at the start of a round whose allocations are not counted.
constexpr int WARM_UP_FRAMES = 60;
constexpr double MENU_SECONDS = 0.5;
constexpr int LAYOUT_RUNS = 7;
constexpr double SECONDS_PER_SHORT_ROUND = 4;
/// Of each run of the comparison of 250 and 1,950 objects: longer runs, and the middle of several in turns, keep the
/// ratio from moving with the load of the machine.
constexpr double SECONDS_PER_PHYSICS_RUN = 20;
constexpr int PHYSICS_RUNS = 5;
/// Each run of the comparison is played by the same player, so that its frames are the same from run to run.
constexpr uint64_t PHYSICS_SEED = 1;
constexpr double SECONDS_OF_A_DRAWN_CROWD = 10;
constexpr double SECONDS_OF_NOTED_ALLOCATIONS = 10;
constexpr int SMALL_LEVEL_OBJECTS = 250;
constexpr int LARGE_LEVEL_OBJECTS = 2000;
/// The bare program's frame times this is the most that a frame of the game may take.
constexpr double MOST_TIMES_BARE = 1.3;
constexpr size_t KEPT_LARGEST_KINDS = 2;
constexpr size_t SHOWN_ALLOCATORS = 12;
/// The campaign is played up to it, unless the saved data have come so far, so that the player has the upgrades of
/// real play.
constexpr int LARGEST_LEVEL_INDEX = 19;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

/// Kibibytes, the largest that the process has held.
long PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Kibibytes, what the process holds now.
long CurrentMemory() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Row(std::string_view what, const std::string& measured, std::string_view target) {
    fmt::print("| {} | {} | {} |\n", what, measured, target);
    std::fflush(stdout);
}

std::string Mebibytes(long kibibytes) { return fmt::format("{:.0f} MB", kibibytes / 1024.0); }

/// The level with the most objects.
int LargestLevel() {
    int largest = 0;
    int mostObjects = -1;
    const auto& levels = LevelDatabase::instance()->list;
    for (int index = 0; index < std::ssize(levels); ++index) {
        int objects = 0;
        for (const Level::ObjectSpawn& entry : levels[index]->objects) objects += std::max(entry.number, 0);
        if (objects > mostObjects) std::tie(largest, mostObjects) = std::pair(index, objects);
    }
    return largest;
}

/// Back to the menu of the given level, laid out anew.
void ResetTo(Session& session, int level) {
    LevelDatabase::setCurrentLevelIndex(level);
    GameEvents::ForceReset();
    session.RunFor(playtest::FRAME_SECONDS * 2);
}

int ObjectCount() { return GameManager::currentObjectGroupInstance->totalNumObjects(); }

void MeasureRound(Session& session, int level) {
    // As in real play, the menu is drawn before the round, and with it the shaders that the level needs.
    session.meter.emplace();
    session.RunFor(MENU_SECONDS);
    session.meter.emplace();
    session.meter->counter = bench::AllocationCount;
    session.meter->uncountedFrames = WARM_UP_FRAMES;
    float narrowest = base::UNLIMITED;
    float widest = 0;
    session.beforeFrame = [&] {
        const float width = PlayerCharacter::localPlayer->object().localScale().x;
        narrowest = std::min(narrowest, width);
        widest = std::max(widest, width);
    };
    std::vector<double> triangles;
    session.afterFrame = [&] { triangles.push_back(engine::Graphics::stats().triangles); };
    const playtest::RoundScore score = playtest::Autoplay(session);
    session.beforeFrame = session.afterFrame = nullptr;
    const playtest::FrameMeter meter = *std::exchange(session.meter, std::nullopt);

    const Spread whole = Spread::Of(meter.wholeTimes());
    const Spread undrawn = Spread::Of(meter.undrawnTimes());
    const Spread allocations = Spread::Of(meter.counts());
    fmt::print(
        "The round of level {}: {} of {} swallowed in {} frames, of a median of {:.0f} triangles; the hole was {:.2f} "
        "to {:.2f} wide.\n",
        level + 1, score.swallowed, score.total, meter.wholeTimes().size(), Spread::Of(triangles).median, narrowest,
        widest);
    Row("Whole frame", fmt::format("median {:.2f} ms, p99 {:.2f} ms", whole.median, whole.p99),
        "median 10 ms, p99 16.7 ms");
    Row("Without drawing", fmt::format("mean {:.2f} ms, p99 {:.2f} ms", undrawn.mean, undrawn.p99),
        "mean 0.5 ms, p99 2 ms");
    Row("Draw calls in a round", fmt::format("at most {} ({} triangles)", meter.mostDrawCalls(), meter.mostTriangles()),
        "at most 60");
    Row("Allocations in a frame of play",
        fmt::format("median {:.0f}, max {:.0f} (mean {:.1f})", allocations.median, allocations.max, allocations.mean),
        "median 0");
}

void NameAllocators(Session& session, int level) {
    ResetTo(session, level);
    bench::AllocationSites sites;
    // Only what the frames allocate, after the first of the round; not what the pilot does between them.
    int frames = 0;
    session.beforeFrame = [&] { sites.setNoting(++frames > WARM_UP_FRAMES); };
    session.afterFrame = [&] { sites.setNoting(false); };
    playtest::Autoplay(session, playtest::ALL_OBJECTS, SECONDS_OF_NOTED_ALLOCATIONS);
    session.beforeFrame = session.afterFrame = nullptr;
    const auto owners = sites.Owners();
    fmt::print("Who allocates in {} frames of play, by the innermost functions of ours ({} allocations):\n",
               frames - WARM_UP_FRAMES, sites.noted());
    for (size_t index = 0; index < std::min(owners.size(), SHOWN_ALLOCATORS); ++index) {
        fmt::print("  {:6}  {}\n", owners[index].second, owners[index].first);
    }
}

void OpenDashboard(Session& session) {
    if (!session.RunUntil([] { return engine::UiDriver::CanTap(REWARDS_ENTRY); }, MAX_DASHBOARD_SECONDS)) {
        throw base::Error("the rewards entry does not show on the menu");
    }
    session.ui().Tap(REWARDS_ENTRY);
    if (!session.RunUntil([] { return engine::UiDriver::CanTap(DASHBOARD_CLOSE); }, MAX_DASHBOARD_SECONDS)) {
        throw base::Error("the rewards entry does not open the dashboard");
    }
}

void CloseDashboard(Session& session) {
    session.ui().Tap(DASHBOARD_CLOSE);
    session.RunFor(SECONDS_OF_AN_OPENING);
}

/// Each page of the dashboard in turn, with its lists and pictures in place; the row gives the slowest. Every frame
/// from the opening to the close is drawn, as in a window: the screen gives back its multisampled buffers while the
/// dashboard covers the scene and makes them again as it closes, and a frame measured after undrawn ones would pay
/// for what those left to draw.
void MeasureDashboard(Session& session, int level) {
    ResetTo(session, level);
    session.meter.emplace();
    OpenDashboard(session);
    std::string_view slowestPage;
    Spread slowest;
    for (const std::string_view page : DASHBOARD_TABS) {
        session.ui().Tap(fmt::format("RewardsDashboard/Panel/Box/Tabs/{}", page));
        session.RunFor(SECONDS_TO_FILL_A_PAGE);
        session.meter.emplace();
        session.RunFor(SECONDS_PER_PAGE);
        const playtest::FrameMeter meter = *std::exchange(session.meter, playtest::FrameMeter());
        const Spread frames = Spread::Of(meter.wholeTimes());
        const Spread undrawn = Spread::Of(meter.undrawnTimes());
        fmt::print(
            "The dashboard's {} page: median {:.2f} ms, p99 {:.2f} ms, slowest {:.2f} ms; without drawing, "
            "median {:.2f} ms, p99 {:.2f} ms\n",
            page, frames.median, frames.p99, frames.max, undrawn.median, undrawn.p99);
        if (frames.median > slowest.median) std::tie(slowestPage, slowest) = std::pair(page, frames);
    }
    CloseDashboard(session);
    session.meter.reset();
    Row(fmt::format("A frame with the dashboard open on its slowest page, {}", slowestPage),
        fmt::format("median {:.2f} ms, p99 {:.2f} ms", slowest.median, slowest.p99), "median 10 ms, p99 16.7 ms");
}

void MeasureLayout(Session& session, int level) {
    std::vector<double> times;
    for (int run = 0; run < LAYOUT_RUNS; ++run) {
        EndGameScene::DeleteModel();
        const Clock::time_point start = Clock::now();
        LevelDatabase::currentLevel()->SpawnObjectsInEnvironment();
        times.push_back(Milliseconds(Clock::now() - start));
        session.Step();
    }
    Row("Laying out the largest level",
        fmt::format("median {:.1f} ms of {} ({} objects)", Spread::Of(times).median, LAYOUT_RUNS, ObjectCount()),
        "30 ms");
    ResetTo(session, level);
}

/// After each round, the dashboard opens and closes again, unless the game runs alone.
void MeasureMemory(Session& session, int level, int rounds, bool withRewards) {
    const long peak = PeakMemory();
    for (int round = 0; round < rounds; ++round) {
        ResetTo(session, level);
        playtest::Autoplay(session, playtest::ALL_OBJECTS, SECONDS_PER_SHORT_ROUND);
        if (!withRewards) continue;
        ResetTo(session, level);
        OpenDashboard(session);
        session.RunFor(SECONDS_OF_AN_OPENING);
        CloseDashboard(session);
    }
    ResetTo(session, level);
    const long after = CurrentMemory();
    Row(withRewards ? "Peak memory with all seven subsystems" : "Peak memory of the game alone",
        fmt::format("{} (max RSS)", Mebibytes(peak)), "160 MB");
    Row(withRewards ? fmt::format("Memory after {} more rounds and {} dashboard openings", rounds, rounds)
                    : fmt::format("Memory after {} more rounds", rounds),
        fmt::format("{} ({:+.1f}% of the peak; max RSS now {})", Mebibytes(after), 100.0 * (after - peak) / peak,
                    Mebibytes(PeakMemory())),
        "within 5% of the peak");
}

/// From the first frame of a new player's game, the testers' scene of cross-promotion: the server is asked, the
/// creatives are downloaded, and the embedded video plays.
void MeasureCrossPromotion(const app::ApplicationOptions& options) {
    Session session(options);
    // GL and the screen's buffers are made as a window opens; headless, the first frame timed here would make them.
    engine::Graphics::Prepare();
    UICrossPromoDemo::Open();
    session.meter.emplace();
    if (!session.RunUntil([] { return engine::UiDriver::Shows(PLAYING_VIDEO_TEXT); }, MAX_DOWNLOAD_SECONDS)) {
        throw base::Error("the cross-promotion video does not play");
    }
    const size_t downloading = session.meter->wholeTimes().size();
    session.RunFor(SECONDS_OF_VIDEO);
    const playtest::FrameMeter meter = *std::exchange(session.meter, std::nullopt);
    session.Quit();
    const auto slowFrames = [](const std::vector<double>& times) {
        const Spread spread = Spread::Of(times);
        return fmt::format("slowest {:.1f} ms, p99 {:.2f} ms, median {:.2f} ms; {} of {} frames over {:.0f} ms",
                           spread.max, spread.p99, spread.median,
                           std::ranges::count_if(times, [](double ms) { return ms > SLOWEST_FRAME_MS; }), times.size(),
                           SLOWEST_FRAME_MS);
    };
    fmt::print("Cross-promotion's video: {} frames until it played, then {} while it played.\n", downloading,
               meter.wholeTimes().size() - downloading);
    Row("A frame while a creative downloads and a video plays",
        fmt::format("our code on the main thread, drawing included but not the wait for the driver's threads: {}. "
                    "Whole frame: {}",
                    slowFrames(meter.mainThreadTimes()), slowFrames(meter.wholeTimes())),
        "no frame over 33 ms from our code");
}

/// A level of `total` objects: the largest kinds as many as the level has, and the smaller ones in equal shares of the
/// rest, so that all of them find room.
void SetObjectCount(std::vector<Level::ObjectSpawn>& objects, const std::vector<Level::ObjectSpawn>& original,
                    int total) {
    const size_t kept = std::min<size_t>(KEPT_LARGEST_KINDS, objects.size() - 1);
    const size_t grown = objects.size() - kept;
    int rest = total;
    for (size_t index = grown; index < objects.size(); ++index) rest -= objects[index].number = original[index].number;
    for (size_t index = 0; index < grown; ++index) {
        objects[index].number = rest / static_cast<int>(grown) + (index < rest % grown ? 1 : 0);
    }
}

struct PhysicsRun {
    /// Milliseconds, one for each frame, without drawing unless drawn.
    std::vector<double> times;
    Spread frames;  ///< Of `times`.
    int frameCount = 0;
    int swallowed = 0;
    int objects = 0;
    /// In the median drawn frame.
    double triangles = 0;
};

/// A stretch of play by the same player on the level laid out with `objects`, the hole held at `width` unless it is
/// 0. `objects` is the number asked of the layout; the run has what found room.
PhysicsRun PlayCrowd(Session& session, int level, int objects, float width, bool draws, double seconds) {
    Level& shown = *LevelDatabase::currentLevel();
    const std::vector<Level::ObjectSpawn> original = shown.objects;
    SetObjectCount(shown.objects, original, objects);
    base::Random::Seed(PHYSICS_SEED);
    ResetTo(session, level);
    const int placed = ObjectCount();
    shown.objects = original;
    if (width > 0) {
        session.beforeFrame = [width] {
            if (PlayerCharacter::localPlayer) PlayerCharacter::localPlayer->object().setLocalScale(base::Vec3(width));
        };
    }
    std::vector<double> triangles;
    if (draws) session.afterFrame = [&] { triangles.push_back(engine::Graphics::stats().triangles); };
    session.meter.emplace();
    session.meter->draws = draws;
    const playtest::RoundScore score = playtest::Autoplay(session, playtest::ALL_OBJECTS, seconds);
    session.beforeFrame = session.afterFrame = nullptr;
    const playtest::FrameMeter meter = *std::exchange(session.meter, std::nullopt);
    const std::vector<double>& times = draws ? meter.wholeTimes() : meter.undrawnTimes();
    return {times,
            Spread::Of(times),
            static_cast<int>(times.size()),
            score.swallowed,
            placed,
            triangles.empty() ? 0 : Spread::Of(triangles).median};
}

std::string Figures(const std::vector<double>& values, std::string_view format) {
    std::string listed;
    for (const double value : values) listed += (listed.empty() ? "" : ", ") + fmt::format(fmt::runtime(format), value);
    return listed;
}

/// The mean of the least time that each frame took in any of the runs. The same player plays the same frames in each
/// run; what the load of the machine adds to a frame differs from run to run, and the least leaves most of it out.
double MeanOfLeast(const std::vector<PhysicsRun>& runs) {
    std::vector<double> least = runs.front().times;
    for (const PhysicsRun& run : runs) {
        least.resize(std::min(least.size(), run.times.size()));
        for (size_t frame = 0; frame < least.size(); ++frame) least[frame] = std::min(least[frame], run.times[frame]);
    }
    return Spread::Of(least).mean;
}

/// The small and the large level in turns, `PHYSICS_RUNS` times: the row gives the ratio of their frames at their
/// least, and the spread of the runs' own ratios.
void MeasurePhysicsGrowth(Session& session, int level, const std::vector<float>& widths) {
    for (const float width : widths) {
        std::vector<PhysicsRun> small;
        std::vector<PhysicsRun> large;
        std::vector<double> ratios;
        for (int run = 0; run < PHYSICS_RUNS; ++run) {
            small.push_back(PlayCrowd(session, level, SMALL_LEVEL_OBJECTS, width, false, SECONDS_PER_PHYSICS_RUN));
            large.push_back(PlayCrowd(session, level, LARGE_LEVEL_OBJECTS, width, false, SECONDS_PER_PHYSICS_RUN));
            ratios.push_back(large.back().frames.mean / small.back().frames.mean);
        }
        const double smallLeast = MeanOfLeast(small);
        const double largeLeast = MeanOfLeast(large);
        const Spread spread = Spread::Of(ratios);
        const auto means = [](const std::vector<PhysicsRun>& runs) {
            std::vector<double> values;
            for (const PhysicsRun& run : runs) values.push_back(run.frames.mean);
            return Figures(values, "{:.3f}");
        };
        Row(fmt::format("{} against {} objects, hole {:.1f} wide", large.back().objects, small.back().objects, width),
            fmt::format("{:.2f} times the mean ({:.3f} ms against {:.3f} ms, each frame at its least of {} runs in "
                        "turns; the runs' own ratios {:.2f} to {:.2f}, middle {:.2f}; {} and {} swallowed in {} "
                        "frames)",
                        largeLeast / smallLeast, largeLeast, smallLeast, PHYSICS_RUNS,
                        *std::ranges::min_element(ratios), spread.max, spread.median, large.back().swallowed,
                        small.back().swallowed, large.back().frameCount),
            "at most 2.5 times");
        fmt::print("  the runs' means, ms: {} of {} objects; {} of {}\n", means(large), large.back().objects,
                   means(small), small.back().objects);
    }
    ResetTo(session, level);
}

/// Milliseconds, one a line, in the order of the frames.
void WriteFrameTimes(const std::string& path, const std::vector<double>& times) {
    std::ofstream file(path);
    for (const double time : times) file << fmt::format("{:.4f}\n", time);
    if (!file.flush()) throw base::Error(fmt::format("cannot write the frame times to {}", path));
}

/// The whole frame of the large level in play, drawn: the bare program is run beside it at its triangles. Each frame's
/// time goes to `framesPath` unless it is empty, for the least of each frame over runs in separate processes.
void MeasureDrawnCrowd(Session& session, int level, const std::string& framesPath) {
    const PhysicsRun crowd = PlayCrowd(session, level, LARGE_LEVEL_OBJECTS, 0, true, SECONDS_OF_A_DRAWN_CROWD);
    if (!framesPath.empty()) WriteFrameTimes(framesPath, crowd.times);
    fmt::print("The round of {} objects: {} swallowed in {} frames, of a median of {:.0f} triangles.\n", crowd.objects,
               crowd.swallowed, crowd.frameCount, crowd.triangles);
    Row(fmt::format("Whole frame of {} objects", crowd.objects),
        fmt::format("median {:.2f} ms, p99 {:.2f} ms", crowd.frames.median, crowd.frames.p99),
        fmt::format("within {} times the bare program", MOST_TIMES_BARE));
    ResetTo(session, level);
}

struct Options {
    app::ApplicationOptions app;
    std::vector<std::string> stages{"round", "allocators", "layout", "dashboard", "memory", "physics", "crowd"};
    int rounds = 200;
    /// The hole at the start of the level, as wide as its largest objects, and at its largest.
    std::vector<float> holeWidths{0.7f, 2.0f, 2.9f};
    /// Where the drawn crowd's frame times go, if anywhere.
    std::string crowdFramesPath;
    int64_t startedAtNanoseconds = 0;
};

void Play(const Options& options) {
    const auto runs = [&](std::string_view stage) { return std::ranges::count(options.stages, stage) > 0; };
    Session session(options.app);
    playtest::PlayCampaign(session, std::max(LARGEST_LEVEL_INDEX - LevelDatabase::currentLevelIndex(), 0));
    const int level = LargestLevel();
    ResetTo(session, level);
    const bool withRewards = options.app.rewardsAndCrossPromo;
    if (runs("round")) MeasureRound(session, level);
    if (runs("allocators")) NameAllocators(session, level);
    if (runs("layout")) MeasureLayout(session, level);
    if (runs("dashboard") && withRewards) MeasureDashboard(session, level);
    if (runs("memory")) MeasureMemory(session, level, options.rounds, withRewards);
    if (runs("physics")) MeasurePhysicsGrowth(session, level, options.holeWidths);
    if (runs("crowd")) MeasureDrawnCrowd(session, level, options.crowdFramesPath);
    session.Quit();
}

/// From the start of the process, which the caller notes on the wall clock, to the first drawn frame of the menu.
void Start(const Options& options) {
    const auto sinceStart = [&] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return Milliseconds(now - std::chrono::nanoseconds(options.startedAtNanoseconds));
    };
    const double inMain = sinceStart();
    Session session(options.app, 0);  // As in a real start, no frame waits for an answer.
    const double made = sinceStart();
    session.meter.emplace();  // Every frame is drawn, as in a window.
    if (!session.RunUntil([] { return engine::UiDriver::Shows(MENU_TEXT); }, MAX_MENU_SECONDS)) {
        throw base::Error("the menu does not show");
    }
    if (session.meter->wholeTimes().empty()) engine::Graphics::DrawAndWait();
    const double drawn = sinceStart();
    fmt::print(
        "{:.0f} ms: {:.0f} ms to main, {:.0f} ms to make the game and run its first frame, {:.0f} ms for {} drawn "
        "frames\n",
        drawn, inMain, made - inMain, drawn - made, session.meter->wholeTimes().size());
    session.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Measures the speed and memory of Yumora, without a window.", "yumora-bench");
    commandLine.require_subcommand(1);
    commandLine.add_option("--data-dir", options.app.dataFolder, "Saved data (default: a new folder)")
        ->option_text("DIR");
    commandLine.add_option("--sandbox", options.app.sandboxFile, "Entries that override config/sandbox.yaml")
        ->option_text("FILE");
    bool gameAlone = false;
    commandLine.add_flag("--game-alone", gameAlone, "Without the rewards client, its screens and cross-promotion");
    CLI::App* play = commandLine.add_subcommand("play", "Plays the largest level, and measures its frames and memory");
    play->add_option("--rounds", options.rounds, "Rounds after which memory is measured again")->option_text("N");
    play->add_option("--stages", options.stages, "What to measure (default: all)")
        ->check(CLI::IsMember({"round", "allocators", "layout", "dashboard", "memory", "physics", "crowd"}))
        ->option_text("STAGE ...");
    play->add_option("--hole-widths", options.holeWidths, "Hole widths of the physics comparison")->option_text("W");
    play->add_option("--crowd-frames", options.crowdFramesPath, "Writes the drawn crowd's frame times, ms a line")
        ->option_text("FILE");
    CLI::App* start = commandLine.add_subcommand("start", "Prints the time from the process start to the first menu");
    start->add_option("--since", options.startedAtNanoseconds, "When the process was started, in ns of the wall clock")
        ->required()
        ->option_text("NS");
    CLI::App* promo = commandLine.add_subcommand("promo", "Times the frames while cross-promotion downloads and plays");
    CLI11_PARSE(commandLine, argc, argv);
    options.app.rewardsAndCrossPromo = !gameAlone;

    const device::ScratchFolder scratch;
    if (options.app.dataFolder.empty()) options.app.dataFolder = scratch.path();
    options.app.screenSize = {540, 960};
    base::Random::Seed(1);
    base::WallClock::Fix(base::DateTime::UtcNow());
    if (*start) {
        Start(options);
    } else if (*promo) {
        MeasureCrossPromotion(options.app);
    } else {
        Play(options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    base::LogError("{}", error.what());
    return EXIT_FAILURE;
}
