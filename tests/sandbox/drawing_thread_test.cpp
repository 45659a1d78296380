#include "sandbox/drawing_thread.h"

#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "base/error.h"

namespace sandbox {
namespace {

// Whichever thread asks, and however many at once, the work runs on the one drawing thread, in turn, and what it
// returns or throws comes back to the one that asked.
TEST(DrawingThread, RunsTheWorkOfAllCallersOnOneThreadInTurn) {
    constexpr int CALLERS = 8;
    constexpr int RUNS_EACH = 20;
    DrawingThread drawing;
    std::mutex mutex;
    std::set<std::thread::id> ranOn;
    std::set<std::thread::id> askedFrom;
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    std::vector<std::thread> callers;
    for (int caller = 0; caller < CALLERS; ++caller) {
        callers.emplace_back([&, caller] {
            for (int run = 0; run < RUNS_EACH; ++run) {
                const int answer = drawing.Run([&] {
                    if (++running > 1) overlapped = true;
                    {
                        const std::scoped_lock lock(mutex);
                        ranOn.insert(std::this_thread::get_id());
                    }
                    --running;
                    return caller * 100 + run;
                });
                EXPECT_EQ(answer, caller * 100 + run);
            }
            const std::scoped_lock lock(mutex);
            askedFrom.insert(std::this_thread::get_id());
        });
    }
    for (std::thread& caller : callers) caller.join();
    ASSERT_EQ(ranOn.size(), 1);
    EXPECT_FALSE(askedFrom.contains(*ranOn.begin()));
    EXPECT_NE(*ranOn.begin(), std::this_thread::get_id());
    EXPECT_FALSE(overlapped);

    EXPECT_THROW(drawing.Run([]() -> std::string { throw base::Error("no such picture"); }), base::Error);
    EXPECT_EQ(drawing.Run([] { return std::string("after a failure"); }), "after a failure");
}

}  // namespace
}  // namespace sandbox
