#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

/// Times frames, with and without their drawing.
class FrameMeter {
public:
    /// Runs `step`, and then draws the screen as a window would.
    void Measure(const std::function<void()>& step);
    std::string Report() const;

private:
    // Milliseconds, one for each frame.
    std::vector<double> _undrawn;
    std::vector<double> _whole;
    int _mostDrawCalls = 0;
    int _mostTriangles = 0;
};

}  // namespace playtest
