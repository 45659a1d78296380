#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace playtest {

/// The spread of a list of figures.
struct Spread {
    double mean = 0;
    double median = 0;
    double p99 = 0;
    double max = 0;

    static Spread Of(std::vector<double> values);
};

/// Times frames, with and without their drawing.
class FrameMeter {
public:
    /// Runs `step`, and then draws the screen as a window would, unless `draws` is false.
    void Measure(const std::function<void()>& step);
    std::string Report() const;

    /// Milliseconds, one for each frame.
    const std::vector<double>& wholeTimes() const { return _whole; }
    const std::vector<double>& undrawnTimes() const { return _undrawn; }
    /// What the frame took on the main thread, drawing included, without waiting for GL's own threads to finish.
    const std::vector<double>& mainThreadTimes() const { return _mainThread; }
    /// What `counter` rose by in each frame after the first `uncountedFrames`.
    const std::vector<double>& counts() const { return _counts; }
    int mostDrawCalls() const { return _mostDrawCalls; }
    int mostTriangles() const { return _mostTriangles; }

    bool draws = true;
    /// When set, read before and after each whole frame.
    std::function<int64_t()> counter;
    /// Frames at the start that `counts` leaves out, as the caches of a new round fill.
    int uncountedFrames = 0;

private:
    std::vector<double> _undrawn;
    std::vector<double> _whole;
    std::vector<double> _mainThread;
    std::vector<double> _counts;
    int _mostDrawCalls = 0;
    int _mostTriangles = 0;
};

}  // namespace playtest
