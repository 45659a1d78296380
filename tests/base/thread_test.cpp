/*
 * Checks that threads still running are counted and that a process ending with any of them says
 * so. A thread has an entry from its start until it is joined, and an ExitGuard adds one for as
 * long as it lives. The tests that end the process run as death tests, so the exit happens in a
 * child.
 */
#include "base/thread.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <semaphore>

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// How a process ends that exits with something still running.
#if defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
const auto unfinishedExit = testing::KilledBySignal(SIGABRT);
#else
const auto unfinishedExit = testing::ExitedWithCode(0);
#endif

TEST(Thread, IsCountedUntilJoined) {
    // The worker waits here until it is released, so the checks before that cannot come too late.
    std::binary_semaphore go(0);
    std::atomic<bool> done = false;
    Thread worker("worker", [&] {
        go.acquire();
        done = true;
    });
    EXPECT_TRUE(worker.isRunning());
    EXPECT_EQ(ExitGuard::Remaining(), "  the thread \"worker\"\n");

    // Handing the thread on keeps one entry; replacing it joins the old one.
    Thread holder = std::move(worker);
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(ExitGuard::Remaining(), "  the thread \"worker\"\n");
    // This must come before the assignment, which waits for the old thread to end and would
    // otherwise wait forever.
    go.release();
    holder = Thread("second", [] {});
    // This can be relied on only because the assignment joined the first thread.
    EXPECT_TRUE(done);
    EXPECT_EQ(ExitGuard::Remaining(), "  the thread \"second\"\n");
    holder.Join();
    // A second join does nothing.
    holder.Join();
    EXPECT_FALSE(holder.isRunning());
    EXPECT_THAT(ExitGuard::Remaining(), IsEmpty());
}

TEST(Thread, ThatOutlivesMainIsAnError) {
    // The child starts the test program anew instead of going on from a fork, which is unreliable
    // once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWithAStuckThread = [] {
        { const ExitGuard finished("what ended in time"); }
        static std::binary_semaphore never(0);
        // Neither object is ever deleted, so both still have their entries when exit runs. The
        // guard in the inner block above is gone by then and must not be listed.
        new Thread("stuck", [] { never.acquire(); });
        new ExitGuard("the game");
        std::exit(0);
    };
    EXPECT_EXIT(exitWithAStuckThread(), unfinishedExit,
                "Still running as the process ends.*:\n  the thread \"stuck\"\n  the game\nStop each before main");

    const auto exitCleanly = [] {
        Thread("done", [] {}).Join();
        std::fputs("clean", stderr);
        std::exit(0);
    };
    // The pattern covers the whole error output, so a report about a thread would make it fail.
    EXPECT_EXIT(exitCleanly(), testing::ExitedWithCode(0), "^clean$");
}

}  // namespace
}  // namespace base
