/*
 * Covers the delayed calls of CInvoker, the timers of SimpleTimer and SimpleCountdownTimer, and
 * the text form of a duration. Callbacks append letters to one string, so a comparison shows which
 * ran, how often and in which order. The tests advance time in steps and look just before and just
 * after a call is due.
 */
#include "engine/scene/time.h"
#include "framework/timing/invoker.h"
#include "framework/timing/simple_countdown_timer.h"
#include "framework/timing/simple_timer.h"
#include "support/engine_test.h"

namespace QAL {
namespace {

class TimingTest : public test::EngineTest {
protected:
    TimingTest() { Step(2); }

    base::Action<> Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    std::string calls;
};

TEST_F(TimingTest, DelayedCallsRunOnRealTimeInTheOrderOfScheduling) {
    // With game time stopped, CInvoker carries on while SimpleTimer stands still, so its x never
    // appears.
    engine::Time::setTimeScale(0);
    CInvoker::InvokeDelayed(Note('a'), 0.002f);
    // This delay is shorter than the first, but both are due within the same frame, where the
    // order of scheduling decides.
    CInvoker::InvokeDelayed(Note('b'), 0.001f);
    CInvoker::InvokeDelayedRepeating(Note('r'), 1, 3, "repeated");
    // Zero repetitions means that the callback doesn't run at all.
    CInvoker::InvokeDelayedRepeating(Note('x'), 0, 0);
    SimpleTimer::Create(0.5f, Note('x'));
    RunFor(2.5);
    EXPECT_EQ(calls, "abrr");
    RunFor(2);
    EXPECT_EQ(calls, "abrrr");
    EXPECT_FALSE(CInvoker::HasTimer("repeated"));
}

TEST_F(TimingTest, ACallCanBeCancelledOrExtendedFromItsFirstTickOn) {
    CInvoker::InvokeDelayed(Note('a'), 0.5f, "early");
    // Before its first tick a call can't be found by name, so cancelling returns false and the a
    // still comes.
    EXPECT_FALSE(CInvoker::CancelInvoke("early"));
    const auto cancelled = CInvoker::InvokeDelayedCancelable(Note('x'), 0.5f);
    const auto extended = CInvoker::InvokeDelayedCancelable(Note('e'), 0.5f);
    const auto endless = CInvoker::InvokeDelayedCancelable(nullptr, 0.5f, std::numeric_limits<int>::max());
    Step();
    cancelled.Cancel();
    extended.AddRepetitions(1);
    // The count is already the largest int. Adding to it must not overflow into a finished call,
    // and a null callback is allowed.
    endless.AddRepetitions(5);
    RunFor(2);
    EXPECT_EQ(calls, "aee");
    EXPECT_FALSE(cancelled.IsValid());
    EXPECT_TRUE(endless.IsValid());
}

TEST_F(TimingTest, ACallbackThatThrowsRunsOnceAndHoldsUpNoOther) {
    // The same failure goes through all three kinds of timer, giving three logged errors. A
    // callback repeated after its failure would raise that number.
    const auto fail = [] { throw std::runtime_error("broken callback"); };
    CInvoker::InvokeDelayed(fail);
    CInvoker::InvokeDelayed(Note('a'));
    SimpleTimer::Create(0.5f, Note('b'));
    SimpleTimer::Create(0.5f, fail);
    SimpleCountdownTimer::Create(1, nullptr, Note('c'));
    SimpleCountdownTimer::Create(1, nullptr, fail);
    RunFor(3);
    EXPECT_EQ(calls, "abc");
    EXPECT_EQ(log.TakeErrors("broken callback"), 3);
}

TEST_F(TimingTest, TimersChainAndCancelAndTheirReferencesExpire) {
    const auto first = SimpleTimer::Create(1, Note('x'), "group");
    // Cancelling the group silences the first timer's own callback but not the one chained to it,
    // which still comes after 1 + 1 = 2 seconds.
    first->Then(1, Note('b'));
    SimpleTimer::Create(1, Note('a'));
    SimpleTimer::Create(0, Note('x'))->Cancel();
    Step();
    SimpleTimer::CancelTimers("group");
    // An empty name cancels nothing: the timer without a group still notes its a.
    SimpleTimer::CancelTimers("");
    RunFor(1.8);
    EXPECT_EQ(calls, "a");
    RunFor(0.4);
    EXPECT_EQ(calls, "ab");

    EXPECT_TRUE(first->isFinished);
    // Timer slots are used again. Once this many new timers exist, the finished one's slot has
    // been taken, and the old reference must turn false instead of pointing at a stranger.
    for (int i = 0; i < SimpleTimer::MAX_TIMERS; ++i) SimpleTimer::Create(1, nullptr);
    EXPECT_FALSE(first);
}

TEST_F(TimingTest, APauseShiftsTimersOnceHoweverOftenItIsReported) {
    const auto timer = SimpleTimer::Create(2, Note('a'));
    RunFor(1);
    const auto timers = SimpleTimer::instance();
    // Gaining focus without having lost it must shift nothing.
    timers->OnFocusChanged(true);
    timers->OnFocusChanged(false);
    RunFor(2);
    timers->OnPauseChanged(true);
    RunFor(2);
    timers->OnPauseChanged(false);
    timers->OnFocusChanged(true);
    EXPECT_EQ(calls, "");
    // The app was away for four seconds in all, and the pause lies inside the loss of focus.
    // Counting the overlap twice would leave three seconds instead of one.
    EXPECT_NEAR(timer->remainingTime(), 1, 0.05);
}

TEST_F(TimingTest, ACountdownShowsEverySecondAndThenCompletes) {
    SimpleCountdownTimer::Create(
        3, [&](SimpleCountdownTimer::Timer& timer) { calls += timer.timeRemainingStringSecondsOnly(); }, Note('!'));
    // The first update comes from within Create, before any time has passed.
    EXPECT_EQ(calls, "3");
    RunFor(2.5);
    EXPECT_EQ(calls, "321");
    RunFor(2);
    EXPECT_EQ(calls, "3210!");
}

TEST(MinutesAndSecondsTest, RoundsToMillisecondsAndDropsHours) {
    // 59.9996 rounds to 60.000 and so carries into the minute, while 83.4 drops its fraction. 3725
    // seconds are 1:02:05, of which the hour is left out. A negative time keeps its sign on the
    // seconds.
    const std::pair<double, std::string_view> cases[] = {
        {83.4, "1:23"}, {3725, "2:05"}, {59.9996, "1:00"}, {-5.2, "0:-05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(MinutesAndSeconds(seconds), text);
}

}  // namespace
}  // namespace QAL
