/*
 * Plays the application frame by frame on a simulated clock. RunFor and RunUntil go through Step,
 * so its hooks and its exception check apply to each frame. Quit comes last, as it destroys the
 * application.
 */
#include "playtest/session.h"

#include "base/date_time.h"
#include "device/http.h"

namespace playtest {
namespace {

void ExpectNoException() {
    if (base::ReportedExceptionCount() > 0) throw base::Error("an exception reached the frame loop");
}

}  // namespace

Session::Session(const app::ApplicationOptions& options, double networkPatience)
    : _networkPatience(networkPatience), _application(options) {
    Step();
}

void Session::Step() {
    // Simulated time waits for the real network, so that a run does not depend on the speed of the machine.
    if (_networkPatience > 0) device::Http::WaitUntilIdle(_networkPatience);
    base::WallClock::Advance(base::TimeSpan::FromSeconds(FRAME_SECONDS));
    if (beforeFrame) beforeFrame();
    const auto step = [this] { engine().Step(FRAME_SECONDS); };
    meter ? meter->Measure(step) : step();
    if (afterFrame) afterFrame();
    ExpectNoException();
}

void Session::RunFor(double seconds) {
    // Rounds to whole frames: 0.02 seconds is 1.2 frames and runs 1, while 0.005 runs none.
    for (int frames = base::RoundToInt(seconds / FRAME_SECONDS); frames > 0; --frames) Step();
}

bool Session::RunUntil(const std::function<bool()>& isDone, double seconds) {
    // Asks before the first frame and again after the last, so 0 seconds still gives one check.
    for (int frames = base::RoundToInt(seconds / FRAME_SECONDS); !isDone(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

void Session::Quit() {
    // Destroyed before the check, so that exceptions reported during the shutdown count too.
    _application.reset();
    ExpectNoException();
}

}  // namespace playtest
