/*
 * Times one frame at a time and keeps a figure for each, from which the report works out means and
 * percentiles only when asked.
 */
#include "playtest/frame_meter.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include <fmt/core.h>

#include "engine/render/graphics.h"

namespace playtest {
namespace {

std::string Summary(const std::vector<double>& times) {
    if (times.empty()) return "no frames";
    const Spread spread = Spread::Of(times);
    return fmt::format("mean {:.2f} ms, median {:.2f} ms, p99 {:.2f} ms", spread.mean, spread.median, spread.p99);
}

}  // namespace

Spread Spread::Of(std::vector<double> values) {
    // Without this, the mean would divide by zero and `back()` would read an empty list.
    if (values.empty()) return {};
    // Sorts its own copy, so the caller's list stays in frame order.
    std::ranges::sort(values);
    return {.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size()),
            .median = values[values.size() / 2],
            .p99 = values[values.size() * 99 / 100],
            .max = values.back()};
}

void FrameMeter::Measure(const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    const int64_t before = counter ? counter() : 0;
    const Clock::time_point start = Clock::now();
    const auto elapsed = [start] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    step();
    const double undrawn = elapsed();
    const double drawing = draws ? engine::Graphics::DrawAndWait() : 0;
    const double whole = elapsed();
    // Read before the lists below grow, so that their growth counts towards no frame.
    const int64_t after = counter ? counter() : 0;

    _undrawn.push_back(undrawn);
    _whole.push_back(whole);
    _mainThread.push_back(undrawn + drawing);
    // `_whole` already holds this frame: with `uncountedFrames` at 2, the third is the first
    // counted.
    if (counter && std::ssize(_whole) > uncountedFrames) _counts.push_back(static_cast<double>(after - before));
    if (!draws) return;
    _mostDrawCalls = std::max(_mostDrawCalls, engine::Graphics::stats().drawCalls);
    _mostTriangles = std::max(_mostTriangles, engine::Graphics::stats().triangles);
}

std::string FrameMeter::Report() const {
    return fmt::format("whole frame: {}\nwithout drawing: {}\nat most {} draw calls and {} triangles in {} frames\n",
                       Summary(_whole), Summary(_undrawn), _mostDrawCalls, _mostTriangles, _whole.size());
}

}  // namespace playtest
