#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace fuzz {

/// The text of a fuzz input.
inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// The whole game without a window, on a simulated clock, started once and kept until `Stop`, on saved data of its own.
class RunningGame {
public:
    /// Also makes sure that the game stops when the process exits, as libFuzzer's end does. `sandbox` overrides
    /// entries of the stand-ins' settings, as a `--sandbox` file would; only the first call's counts.
    static void Start(std::string_view sandbox = {});
    /// Stops the game and its threads, if it runs. A replay calls it before `main` returns.
    static void Stop();
    /// Runs frames; aborts when an exception reaches the frame loop.
    static void Step(int frames = 1);
    /// Runs frames, letting the network keep up with the simulated clock, until `condition` holds; false when it
    /// still does not after `frames`.
    static bool StepUntil(const std::function<bool()>& condition, int frames = 600);
    /// Lets `seconds` pass in one frame, so that timers and rate limits run out.
    static void Wait(double seconds);
};

/// A target that plays against the running game defines this, with entries of the stand-ins' settings as `Start`
/// takes them: the game then starts before the first input, so that no input is timed with the start.
std::string_view GameSandbox();

/// Ends the process with a message, as a failed check of a fuzz target.
[[noreturn]] void Fail(std::string_view message);

}  // namespace fuzz
