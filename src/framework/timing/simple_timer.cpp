/*
 * Keeps one-shot callbacks as pooled records with an absolute due time, which Tick compares with
 * the game clock. Pausing stops Tick and notes the time; Unpause shifts the active due times by
 * the gap, so the wait that was left stays the same.
 */
#include "framework/timing/simple_timer.h"

#include "base/text/format.h"
#include "engine/scene/time.h"

namespace QAL {

using engine::Time;

base::Ref<SimpleTimer::Timer> SimpleTimer::Timer::Then(float delay, base::Action<> callback, std::string tag) const {
    // Create adds the current time again. A timer with 2 seconds left and a delay of 3 gives one
    // due in 5; if it is 1 second overdue, the new one is due in 2.
    return Create(remainingTime() + delay, std::move(callback), std::move(tag));
}

float SimpleTimer::Timer::remainingTime() const { return executionTime - Time::time(); }

std::string SimpleTimer::Timer::timeRemainingString() const { return MinutesAndSeconds(remainingTime()); }

std::string SimpleTimer::Timer::timeRemainingStringSeconds() const {
    return std::to_string(base::CeilToInt(remainingTime()));
}

base::Ref<SimpleTimer::Timer> SimpleTimer::Create(float delay, base::Action<> callback, std::string tag) {
    PooledSchedule<Timer>& timers = instance()->timers;
    Timer& timer = timers.Take(std::move(tag), std::move(callback));
    timer.executionTime = Time::time() + delay;
    return timers.Add(timer);
}

void SimpleTimer::CancelTimers(std::string_view tag) { instance()->timers.CancelTagged(tag); }

void SimpleTimer::Pause() {
    // A second pause, such as a loss of focus after the application paused, keeps the first pause
    // time.
    if (!std::exchange(paused, true)) pauseTime = Time::time();
}

void SimpleTimer::Unpause() {
    if (!std::exchange(paused, false)) return;
    // A timer due at 10, paused at 4 and resumed at 7, is now due at 13: 6 seconds left, as
    // before.
    for (Timer* timer : timers.active()) timer->executionTime += Time::time() - pauseTime;
}

void SimpleTimer::Tick() {
    if (paused) return;
    timers.Tick("a timer", [](const Timer& timer) {
        if (timer.isCancelled) return true;
        if (!(Time::time() >= timer.executionTime)) return false;
        if (timer.onComplete) timer.onComplete();
        return true;
    });
}

std::string MinutesAndSeconds(double seconds) {
    // Rounding to thousandths first keeps a tiny float error from costing a second: 64.9999 gives
    // "1:05", not "1:04".
    const int whole = base::TruncateToInt(std::round(seconds * 1000) / 1000);
    return base::Format("{0:D1}:{1:D2}", whole / 60 % 60, whole % 60);
}

}  // namespace QAL
