#include "playtest/frame_meter.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include <fmt/core.h>

#include "engine/render/graphics.h"

namespace playtest {
namespace {

std::string Summary(std::vector<double> times) {
    if (times.empty()) return "no frames";
    std::ranges::sort(times);
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    return fmt::format("mean {:.2f} ms, median {:.2f} ms, p99 {:.2f} ms", mean, times[times.size() / 2],
                       times[times.size() * 99 / 100]);
}

}  // namespace

void FrameMeter::Measure(const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto elapsed = [start] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    step();
    _undrawn.push_back(elapsed());
    engine::Graphics::DrawAndWait();
    _whole.push_back(elapsed());
    _mostDrawCalls = std::max(_mostDrawCalls, engine::Graphics::stats().drawCalls);
    _mostTriangles = std::max(_mostTriangles, engine::Graphics::stats().triangles);
}

std::string FrameMeter::Report() const {
    return fmt::format("whole frame: {}\nwithout drawing: {}\nat most {} draw calls and {} triangles in {} frames\n",
                       Summary(_whole), Summary(_undrawn), _mostDrawCalls, _mostTriangles, _whole.size());
}

}  // namespace playtest
