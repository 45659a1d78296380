/*
 * Counts heap allocations through replaced global operators, or through a hook under
 * AddressSanitizer, and checks that timers, tweens and delayed calls tick without any once a first
 * round has warmed them up.
 */
#include <cstdlib>
#include <new>

#include "framework/timing/invoker.h"
#include "framework/timing/simple_countdown_timer.h"
#include "framework/timing/simple_timer.h"
#include "framework/tween/simple_animation.h"
#include "support/engine_test.h"

namespace {

// One count per thread, so work on other threads does not disturb the test.
thread_local int allocations = 0;

}  // namespace

#ifdef __has_feature
#define HAS_ADDRESS_SANITIZER __has_feature(address_sanitizer)
#endif

#if HAS_ADDRESS_SANITIZER || defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps its own operators, and tells of each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, size_t /*size*/) { ++allocations; }
#else
void* operator new(size_t size) {
    ++allocations;
    // malloc may return null for a size of zero, which would look like a failure, so at least one
    // byte is asked for.
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
#endif

namespace QAL {
namespace {

using AllocationTest = test::EngineTest;

TEST_F(AllocationTest, WarmTimersTweensAndDelayedCallsTickWithoutAllocating) {
    constexpr int EACH = 50;
    const auto mover = engine::SceneObject::Create("Mover");
    const auto allocationsOfARound = [&] {
        int finished = 0;
        const auto finish = [&finished] { ++finished; };
        for (int i = 0; i < EACH; ++i) {
            CInvoker::InvokeDelayedRepeating(finish, 0.3f, 2);
            SimpleTimer::Create(0.5f, finish);
            SimpleCountdownTimer::Create(1, nullptr, finish);
            SimpleAnimation::AnimatePosition(0.5f, mover, base::UP, {.onComplete = finish});
        }
        // Taken after the timers are made: only the ticking is measured.
        const int before = allocations;
        Step(90);
        const int made = allocations - before;
        // The repeating call finishes twice and the other three once, five for each turn.
        EXPECT_EQ(finished, 5 * EACH);
        return made;
    };
    EXPECT_GT(allocationsOfARound(), 0);
    EXPECT_EQ(allocationsOfARound(), 0);
}

}  // namespace
}  // namespace QAL
